/*
 * Plays a landing and waits for two things, ground contact and the end of the animation, before it
 * sends event 0. A command is sent on at once and can cut the landing short.
 */
#include "states/kinda/ground/KindARecoveryLandState.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void KindARecoveryLandState::OnEnter() {
    KindACharacter& owner = Owner();
    landed_ = false;
    Parts::Animation(owner).CrossFade(LandAnimation, 0.0f, 0.0f);
    Parts::StopForLanding(owner);
}

void KindARecoveryLandState::OnUpdate() {
    KindACharacter& owner = Owner();
    // landed_ limits the footstep to one per entry.
    if (landed_ || !Parts::Mover(owner).IsGrounded()) return;
    Parts::Footstep(owner);
    landed_ = true;
}

void KindARecoveryLandState::HandleCommand(int32_t command) { Send(command); }

void KindARecoveryLandState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // An animation that finishes in the air sends nothing; a later report on the ground does.
    if (Parts::Mover(Owner()).IsGrounded() && Parts::Finished(info, LandAnimation)) Send(0);
}

}  // namespace orvane
