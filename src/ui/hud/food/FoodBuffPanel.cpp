/*
 * Fills the panel with the name and description of the active body's weapon buff and moves it
 * below a food panel. RefreshAsync runs both steps without suspending between them. The text path
 * goes from weapon id to buff skill record to text key to the two skill text tables. The placing
 * path goes from the current meal to the HUD's food group, so the food panels must have joined
 * that group first.
 */
#include "ui/hud/food/FoodBuffPanel.h"

#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BuffSkill.h"
#include "ui/hud/food/FoodEffectHudGroup.h"
#include "ui/hud/food/FoodEntryPanelA.h"
#include "ui/hud/food/FoodEntryPanelB.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"

#include "engine/core/TypeRegistry.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodBuffPanel, FoodBuffPanel)

namespace orvane {

void FoodBuffPanel::Awake() {
    // The HUD and its food group must be reachable by now, because joining is tried only here.
    if (const auto group = FoodEffectHudGroup::Current()) group->buffPanel = engine::Ref<FoodBuffPanel>(this);
}

task::Task<void> FoodBuffPanel::RefreshAsync() {
    RefreshTexts();
    PlaceBelowFoodEntry();
    co_return;
}

void FoodBuffPanel::RefreshTexts() {
    const engine::Ref<CharacterComponent> active = CharacterStatusRegistry::HasInstance()
                                                       ? CharacterStatusRegistry::Instance()->ActiveBodyComponent
                                                       : engine::Ref<CharacterComponent>();
    // Having no active body blanks both texts. The later early returns leave the texts as they
    // were.
    if (!active) {
        if (nameText) nameText->set_text(std::string());
        if (descriptionText) descriptionText->set_text(std::string());
        return;
    }
    if (!MasterDataHost::HasInstance() || !active->Calculator) return;
    const int32_t weaponId = active->Calculator->WeaponId();
    const BuffSkill buff = MasterDataHost::Instance()->Find<BuffSkill>(
        [weaponId](const BuffSkill& r) { return r->WeaponId() == weaponId; });
    if (!buff) return;
    const std::string_view key = BuffSkill::Text(buff->TextKey());
    std::string name = CharacterTextKeys::GetPageLabelC();
    name.append(LabelSeparator);
    // A key without a name entry still leaves the label and separator on screen, followed by
    // nothing.
    name.append(MenuTextKeys::FindEntry(CharacterTextKeys::SkillNameTable, key).value_or(std::string()));
    if (nameText) nameText->set_text(name);
    if (descriptionText)
        descriptionText->set_text(MenuTextKeys::FindEntry(CharacterTextKeys::SkillDetailTable, key).value_or(std::string()));
}

void FoodBuffPanel::PlaceBelowFoodEntry() {
    const engine::Ref<FoodEffectHudGroup> group = FoodEffectHudGroup::Current();
    const CharacterFoodDataT* meal =
        CharacterStatusRegistry::HasInstance() ? CharacterStatusRegistry::Instance()->FindCurrentFoodData() : nullptr;
    if (!group || !meal || !rect) return;
    engine::Ref<engine::GameObject> mark;
    engine::Ref<ui::RectTransform> anchor;
    // A dish id of -1 picks the first A panel and any other id the first B panel. With no A panel
    // the height falls back to a fixed one and x is kept; with no B panel nothing moves.
    if (meal->DishId == -1) {
        if (group->entriesA.empty() || !group->entriesA.front()) {
            rect->set_anchoredPosition({rect->anchoredPosition().x, FallbackY});
            return;
        }
        mark = group->entriesA.front()->attachMark;
        anchor = group->entriesA.front()->Line;
    } else {
        if (group->entriesB.empty() || !group->entriesB.front()) return;
        mark = group->entriesB.front()->attachMark;
        anchor = group->entriesB.front()->Line;
    }
    if (mark) mark->SetActive(true);
    if (!anchor) return;
    const engine::Vector2 at = anchor->anchoredPosition();
    // With the line at (10, -132) the panel lands at (10, -172).
    rect->set_anchoredPosition({at.x, at.y - BelowEntryOffset});
}

}  // namespace orvane
