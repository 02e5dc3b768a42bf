#pragma once

#include "gameplay/status/MealModifierSlot.h"
#include "save/format/CharacterFoodDataT.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class DishEffectRow;
class DishHeaderPanel;
class PlainEffectRow;
class SpecialEffectSection;
class StatusSetup;

// The information page of what modifies the active body: a row per meal modifier in force (plain,
// or under the dish's header), the control indicator, and the buff section while the body's buff is
// in force. Rows, header and section are HUD pool windows under the page, opened one after another;
// each joins the page when it is created, through the page the HUD root holds.
class CharacterStatusScreen : public engine::MonoBehaviour {
public:
    // The meal-modifier kind of each position of the modifier list.
    static constexpr std::array<int32_t, 11> ModifierKinds = {4, 5, 6, 7, 9, 10, 14, 12, 13, 8, 11};
    // The kind shown as its rate - 1 (a factor whose neutral rate is 1).
    static constexpr int32_t FactorKind = 8;
    static constexpr std::array<std::string_view, 11> LabelKeys = {
        "StatusModifier4",  "StatusModifier5",  "StatusModifier6",  "StatusModifier7",
        "StatusModifier9",  "StatusModifier10", "StatusModifier14", "StatusModifier12",
        "StatusModifier13", "StatusModifier8",  "StatusModifier11"};
    static constexpr const char* PlainRowWindow = "StatusPlainRow";
    static constexpr const char* DishHeaderWindow = "StatusDishHeader";
    static constexpr const char* DishRowWindow = "StatusDishRow";
    static constexpr const char* SpecialSectionWindow = "StatusSpecialSection";

    engine::Ref<engine::GameObject> controlIndicator;
    engine::Ref<ui::ScrollRect> scrollView;
    engine::Ref<ui::RectTransform> content;

    // The page the HUD root holds, when it is one.
    static engine::Ref<CharacterStatusScreen> Current();

    // Builds the page. Without the player object the control indicator is hidden; without a food
    // entry the rows are plain; a window the pool cannot make ends that list with the rows made so
    // far. Rows a shorter build does not use are hidden. A build started while another waits for its
    // windows takes the page over: the earlier one stops at its next step.
    task::Task<void> BuildAsync();
    // Hides every row (with its linked component), the header and the special section.
    void HideAll();
    void CollectModifiers();
    task::Task<void> ShowPlainRowsAsync();
    task::Task<void> ShowDishRowsAsync();
    task::Task<void> ShowSpecialSectionAsync();
    // The pool's window of the name under the page, activated; none without a HUD or a window.
    task::Task<engine::Ref<engine::GameObject>> ShowSubWindowAsync(std::string windowName);
    void GrowHeight(float amount);
    static bool TryGetActiveCharacter(engine::Ref<StatusSetup>& character);

    const engine::Ref<DishHeaderPanel>& DishHeader() const { return dishHeader_; }
    void SetDishHeader(engine::Ref<DishHeaderPanel> header) { dishHeader_ = std::move(header); }
    std::vector<engine::Ref<PlainEffectRow>>& PlainRows() { return plainRows_; }
    std::vector<engine::Ref<DishEffectRow>>& DishRows() { return dishRows_; }
    const engine::Ref<SpecialEffectSection>& SpecialSection() const { return specialSection_; }
    void SetSpecialSection(engine::Ref<SpecialEffectSection> section) { specialSection_ = std::move(section); }
    const std::optional<CharacterFoodDataT>& CurrentFoodEntry() const { return currentFoodEntry_; }
    const std::vector<MealModifierSlot>& Modifiers() const { return modifiers_; }

    static void DescribeFields(engine::Fields<CharacterStatusScreen>& f) {
        f("controlIndicator", &CharacterStatusScreen::controlIndicator)("scrollView", &CharacterStatusScreen::scrollView)(
            "content", &CharacterStatusScreen::content);
    }

protected:
    void Awake() override;
    // Shown: hides the rows of the last build and builds the page again.
    void OnEnable() override;

private:
    template <class Row>
    task::Task<void> ShowRowsAsync(const char* windowName, std::vector<engine::Ref<Row>>& rows);
    bool Superseded(uint32_t build) const { return build != buildCount_; }


    engine::Ref<DishHeaderPanel> dishHeader_;
    std::vector<engine::Ref<PlainEffectRow>> plainRows_;
    std::vector<engine::Ref<DishEffectRow>> dishRows_;
    engine::Ref<SpecialEffectSection> specialSection_;
    std::optional<CharacterFoodDataT> currentFoodEntry_;
    std::vector<MealModifierSlot> modifiers_;
    uint32_t buildCount_ = 0;
};

}  // namespace orvane
