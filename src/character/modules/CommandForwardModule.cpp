/*
 * Filters and translates commands into machine events: a narrow pass until forwarding is enabled,
 * then everything, with the dodge resolved from the last move input.
 */
#include "character/modules/CommandForwardModule.h"

#include "character/utilities/CharacterUtil.h"

#include "engine/math/Vector3.h"

namespace orvane {

void CommandForwardModule::OnCommand(int32_t command) {
    if (!ForwardAll) {
        if (command == HoldCommand && Owner->CurrentStateId() != HoldBlockedStateId) sendEvent_(HoldCommand);
        return;
    }
    if (command != DodgeCommand) {
        sendEvent_(command);
        return;
    }
    if (LastMoveInput == engine::Vector2::zero()) {
        sendEvent_(BackDodgeEvent);
        return;
    }
    const float yaw = Owner->transform()->rotation().eulerAngles().y;
    // The input goes in before the event, so it is already in place for whatever the event starts.
    Mover->SetMoveInput(CharacterUtil::FromXZ(LastMoveInput));
    sendEvent_(CharacterUtil::PointsAgainstFacing(yaw, LastMoveInput.x) ? BackDodgeEvent : DodgeCommand);
}

}  // namespace orvane
