/*
 * Steers a fall until the mover reports ground, then sends event 16. Commands go out as events,
 * with a height test for two of them.
 */
#include "states/kinda/ground/KindAState_a8.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void KindAState_a8::OnEnter() {
    Parts::Animation(Owner()).CrossFade(AirborneAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

void KindAState_a8::OnUpdate() {
    RootMotionBridge& mover = Parts::Mover(Owner());
    if (!mover.IsGrounded()) return;
    // The hold is ended before the send, while this state is still the one running.
    mover.UpdateHoldTimer(false);
    Send(16);
}

void KindAState_a8::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    owner.TryTurn(input);
    Parts::SetPlanarInput(owner, input, Parts::Params(owner).AirMoveSpeed);
}

void KindAState_a8::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    // With a minimum height of 1.5, command 17 is dropped at 1.5 and sent at 1.6; other commands
    // pass at any height.
    if ((command == 17 || command == 20) &&
        owner.GetGroundDistance() <= Parts::Params(owner).AirCommandMinHeight)
        return;
    Send(command);
}

}  // namespace orvane
