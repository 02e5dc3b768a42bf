/*
 * Shows a food through the base panel, then moves the panel to its slot's height. Panels join the
 * group's A list in waking order, and the buff panel hangs below the first.
 */
#include "ui/hud/food/FoodEntryPanelA.h"

#include "ui/hud/food/FoodEffectHudGroup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodEntryPanelA, FoodEntryPanelA)

namespace orvane {

void FoodEntryPanelA::Show(int32_t slot, std::string_view effectKey, const Entry& entry) {
    FoodInfoPanel::Show(slot, effectKey, entry);
    SetVerticalPosition(SlotY(slot));
}

void FoodEntryPanelA::Awake() {
    FoodInfoPanel::Awake();
    if (const auto group = FoodEffectHudGroup::Current()) group->entriesA.push_back(engine::Ref<FoodEntryPanelA>(this));
}

}  // namespace orvane
