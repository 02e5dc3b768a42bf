#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <array>
#include <string_view>

namespace ui {
class TMP_Text;
}

namespace orvane {

// Writes three fixed texts, not localized, into its three labels when it starts.
class FixedTextLabels : public engine::MonoBehaviour {
public:
    static constexpr std::array<std::string_view, 3> Texts{"ORVANE", "Ver. 1.0.0", "(C) Orvane Project"};

    engine::Ref<ui::TMP_Text> first;
    engine::Ref<ui::TMP_Text> second;
    engine::Ref<ui::TMP_Text> third;

    // A missing label is passed over.
    void Apply();

    static void DescribeFields(engine::Fields<FixedTextLabels>& f) {
        f("first", &FixedTextLabels::first)("second", &FixedTextLabels::second)("third", &FixedTextLabels::third);
    }

protected:
    void Start() override { Apply(); }
};

}  // namespace orvane
