#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// A HUD label that stands at a world anchor and shows the text a value selects.
class ValueLabel : public engine::MonoBehaviour {
public:
    static constexpr const char* Table = "ValueLabel";
    static constexpr std::string_view Fallback = "---";

    engine::Ref<ui::TMP_Text> Text;
    engine::Ref<engine::Transform> Anchor;

    // The entry of the value (in decimal) in the label table; the fallback when there is none.
    static std::string TextOf(int32_t value);

    // No anchor: the label lets go of it. Otherwise it stands at the anchor with the value's text.
    void SetTarget(int32_t value, const engine::Ref<engine::Transform>& anchor);
    // Every frame: stands at the live anchor while the HUD is complete.
    void Follow();

    static void DescribeFields(engine::Fields<ValueLabel>& f) {
        f("Text", &ValueLabel::Text)("Anchor", &ValueLabel::Anchor);
    }

protected:
    void Start() override;
};

}  // namespace orvane
