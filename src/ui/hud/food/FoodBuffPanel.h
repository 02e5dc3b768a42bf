#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <string_view>

namespace orvane {

// The HUD panel naming the buff skill of the active body's weapon, hung below the first food panel
// of the kind the current meal shows. Joins the HUD's food group when it wakes.
class FoodBuffPanel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view LabelSeparator = ": ";
    // Where the panel goes without a single-food panel to hang below.
    static constexpr float FallbackY = 25.0f;
    static constexpr float BelowEntryOffset = 40.0f;

    engine::Ref<ui::RectTransform> rect;
    engine::Ref<ui::TMP_Text> nameText;
    engine::Ref<ui::TMP_Text> descriptionText;

    // The texts, then the place; an exception faults the task.
    task::Task<void> RefreshAsync();
    void RefreshTexts();
    void PlaceBelowFoodEntry();

    static void DescribeFields(engine::Fields<FoodBuffPanel>& f) {
        f("rect", &FoodBuffPanel::rect)("nameText", &FoodBuffPanel::nameText)("descriptionText",
                                                                              &FoodBuffPanel::descriptionText);
    }

protected:
    void Awake() override;
};

}  // namespace orvane
