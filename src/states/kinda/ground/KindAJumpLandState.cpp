/*
 * Stops the motor on entry, then turns what happens next into events: nonzero move input sends 1
 * at once, commands are forwarded unfiltered, and the finished animation sends 0.
 */
#include "states/kinda/ground/KindAJumpLandState.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void KindAJumpLandState::OnEnter() {
    KindACharacter& owner = Owner();
    Parts::Footstep(owner);
    Parts::Animation(owner).CrossFade(LandAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    Parts::StopForLanding(owner);
}

void KindAJumpLandState::HandleMoveInput(const engine::Vector2& input) {
    if (!Parts::IsZero(input)) Send(1);
}

void KindAJumpLandState::HandleCommand(int32_t command) { Send(command); }

void KindAJumpLandState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (Parts::Finished(info, LandAnimation)) Send(0);
}

}  // namespace orvane
