/*
 * Detects a change of controlled character in two steps across calls of Check: first the
 * controller has no body, later it has one again. Init has to run first, because Check does
 * nothing without a controller.
 */
#include "flow/battle/PlayerSwitchWatch.h"

#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/IFlowContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/TypeRegistry.h"

#include <typeinfo>

namespace orvane {

void PlayerSwitchWatch::Init() {
    Controller = {};
    Detached = false;
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return;
    const auto object = directory->Registry->TryGetObject(PlayerController::ObjectName);
    // The typeid test accepts the exact class only, not a subclass, and makes the static_cast
    // valid.
    if (object && typeid(*object.get()) == typeid(PlayerController))
        Controller = engine::Ref<PlayerController>(static_cast<PlayerController*>(object.get()));
}

void PlayerSwitchWatch::Check(IFlowContext& context) {
    if (!Controller) return;
    if (!Controller->ControlledBody) {
        // Remembered until a body is back; a change is noticed only if some call of Check saw the
        // gap.
        Detached = true;
        return;
    }
    if (!Detached) return;
    LastCharacter = Controller->ControlledCharacter;
    context.SetPlayerCharacter(LastCharacter);
    // The new player may have been a target until now and would otherwise keep the target list
    // from emptying.
    context.RemoveTarget(LastCharacter);
    Detached = false;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerSwitchWatch, PlayerSwitchWatch)
