/*
 * Reaches the food group through the HUD root afresh on each call, so callers must test the result
 * before using it.
 */
#include "ui/hud/food/FoodEffectHudGroup.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodEffectHudGroup, FoodEffectHudGroup)

namespace orvane {

engine::Ref<FoodEffectHudGroup> FoodEffectHudGroup::Current() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud ? hud->foodEffectGroup : engine::Ref<FoodEffectHudGroup>();
}

}  // namespace orvane
