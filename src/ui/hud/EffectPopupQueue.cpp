/*
 * Links the popup queue to the HUD root: Start stores this component in the registered root, and
 * OfHud reads it back from there. Until Start has run with a root registered, OfHud gives an empty
 * reference, so a caller has to test it before queueing.
 */
#include "ui/hud/EffectPopupQueue.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectPopupQueue, EffectPopupQueue)
ENGINE_REGISTER_TYPE_NAMED(orvane::FloatingPopup, FloatingPopup)

namespace orvane {

void EffectPopupQueue::Start() {
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud()) hud->effectPopupQueue = engine::Ref<EffectPopupQueue>(this);
}

engine::Ref<EffectPopupQueue> EffectPopupQueue::OfHud() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud ? hud->effectPopupQueue : engine::Ref<EffectPopupQueue>();
}

}  // namespace orvane
