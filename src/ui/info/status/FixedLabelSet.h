#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvane {

// Writes its five configured texts into its five labels, text i into label i, when it starts.
class FixedLabelSet : public engine::MonoBehaviour {
public:
    static constexpr std::size_t LabelCount = 5;

    // LabelCount of each; missing entries are skipped.
    std::vector<std::string> texts;
    std::vector<engine::Ref<ui::TMP_Text>> labels;

    void Setup();

    static void DescribeFields(engine::Fields<FixedLabelSet>& f) {
        f("texts", &FixedLabelSet::texts)("labels", &FixedLabelSet::labels);
    }

protected:
    void Start() override { Setup(); }
};

}  // namespace orvane
