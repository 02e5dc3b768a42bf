/*
 * Routes the held buttons to the driven character and turns the switch button into a take-over or
 * a return. A press locks the switch and sends events to the target and the commands stream; the
 * release unlocks it and picks the abort from whether ControlledBody and TargetBody are set. These
 * methods read ControlledBody but do not set it.
 */
#include "character/PlayerController.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

bool PlayerController::SetHeldFlagA(bool held) {
    if (!HasBody()) return false;
    ControlledCharacter->SetCommandLatch(held);
    return true;
}

void PlayerController::SetHeldFlagB(bool held) {
    CharacterBase& character = HasBody() ? *ControlledCharacter : *Partner;
    character.SetFlag16(held);
}

void PlayerController::OnSwitchPressed(rx::Subject<CharacterEvent>& commands) {
    // While the controlled body aims, the button cycles the battle target (the target search).
    if (HasBody() && ControlledCharacter->StanceMode()) return;
    if (switchLocked_) return;
    // Locked before the target is checked, so even a press that finds no target is followed by the
    // release handling.
    switchLocked_ = true;
    if (!HasBody()) {
        if (!TargetBody) return;
        ControlledCharacter = TargetCharacter;
        ControlledCharacter->ReceiveCommand(TakeOverEvent);
        commands.OnNext(ToEvent(TakeOverEvent));
        Partner->SetFlag13(true);
        return;
    }
    // Without a target the return goes ahead and CanSwitchFromBody is not asked.
    if (TargetBody && !ControlledCharacter->CanSwitchFromBody()) return;
    commands.OnNext(ToEvent(ReturnEvent));
    Partner->SetFlag13(false);
}

void PlayerController::OnSwitchReleased(rx::Subject<CharacterEvent>& commands) {
    if (!switchLocked_) return;
    switchLocked_ = false;
    // Event values double as state ids: a partner already in state 58 has begun the return, so
    // nothing is aborted.
    if (Partner->CurrentStateId() == ReturnEvent) return;
    if (HasBody() && ControlledCharacter->StanceMode()) return;
    Partner->SetFlag13(false);
    if (!ControlledCharacter) return;
    const bool target = static_cast<bool>(TargetBody);
    // Take-over not yet bound: the target gets 71, the reference to it is dropped and the stream
    // gets 0.
    if (!HasBody() && target) {
        ControlledCharacter->ReceiveCommand(AbortEvent);
        ControlledCharacter = {};
        commands.OnNext(ToEvent(DefaultEvent));
        return;
    }
    if (HasBody() && !target) {
        commands.OnNext(ToEvent(AbortEvent));
        return;
    }
    if (HasBody() && target) {
        TargetCharacter->ReceiveCommand(AbortEvent);
        commands.OnNext(ToEvent(AbortEvent));
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerController, PlayerController)
