#pragma once

#include "gameplay/status/MealModifierSlot.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// What the status page's plain and dish rows share: the modifier's label and rate, the row's height
// and a linked component hidden with the row.
class StatusEffectRow : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> label;
    engine::Ref<ui::TMP_Text> valueText;
    engine::Ref<ui::RectTransform> rect;
    engine::Ref<engine::Component> linked;
    int32_t position = 0;

    // The label key's menu text and the rate as a percentage.
    void Setup(int32_t rowPosition, const std::string& labelKey, const MealModifierSlot& pair);
    float Height() const;
    // The row's object and the linked component's object.
    void Hide();

    template <class T>
    static void DescribeRowFields(engine::Fields<T>& f) {
        f("label", &StatusEffectRow::label)("valueText", &StatusEffectRow::valueText)("rect", &StatusEffectRow::rect)(
            "linked", &StatusEffectRow::linked);
    }
};

}  // namespace orvane
