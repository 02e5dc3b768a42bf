#pragma once

#include "ui/hud/food/CombinationPanel.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

namespace orvane {

// The status page's header of the current dish: the combination panel's name, value and food
// pictures, shown under the page instead of the HUD. Becomes the page's header when it is created.
class DishHeaderPanel : public CombinationPanel {
public:
    engine::Ref<ui::RectTransform> rect;

    float Height() const { return rect ? rect->rect().height() : 0.0f; }

    static void DescribeFields(engine::Fields<DishHeaderPanel>& f) {
        f("nameText", &CombinationPanel::nameText)("valueText", &CombinationPanel::valueText)(
            "ingredientImageA", &CombinationPanel::ingredientImageA)("ingredientImageB", &CombinationPanel::ingredientImageB)(
            "valueRect", &CombinationPanel::valueRect)("rect", &DishHeaderPanel::rect);
    }

protected:
    void Awake() override;
};

}  // namespace orvane
