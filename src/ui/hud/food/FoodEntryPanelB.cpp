/*
 * Shows a food through the base panel, then sets the slot's height: slot 0 lies at -132, slot 2 at
 * -236. Panels join the group's B list in waking order.
 */
#include "ui/hud/food/FoodEntryPanelB.h"

#include "ui/hud/food/FoodEffectHudGroup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodEntryPanelB, FoodEntryPanelB)

namespace orvane {

void FoodEntryPanelB::Show(int32_t slot, std::string_view effectKey, const Entry& entry) {
    FoodInfoPanel::Show(slot, effectKey, entry);
    SetVerticalPosition(SlotY(slot));
}

void FoodEntryPanelB::Awake() {
    FoodInfoPanel::Awake();
    if (const auto group = FoodEffectHudGroup::Current()) group->entriesB.push_back(engine::Ref<FoodEntryPanelB>(this));
}

}  // namespace orvane
