/*
 * Goes from the player's controller to the character it controls on every call, so a caller that
 * asks again after a character switch gets the new body.
 */
#include "ui/hud/gauges/PlayerLocator.h"

#include "character/player/PlayerController.h"
#include "presentation/popups/PlayerAnchor.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<engine::Transform> PlayerLocator::GetPlayerBodyTransform() {
    const engine::Ref<PlayerController> player = PlayerAnchor::FindController();
    if (!player || !player->ControlledCharacter) return {};
    return player->ControlledCharacter->transform();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerLocator, PlayerLocator)
