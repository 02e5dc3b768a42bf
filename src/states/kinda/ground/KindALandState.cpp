/*
 * Stops the motor on entry and sends 0 when the landing animation finishes. Commands are forwarded
 * at any time without a filter, and the class adds no move input handler to cut the landing short.
 */
#include "states/kinda/ground/KindALandState.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void KindALandState::OnEnter() {
    KindACharacter& owner = Owner();
    Parts::Footstep(owner);
    Parts::Animation(owner).CrossFade(LandAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    Parts::StopForLanding(owner);
}

void KindALandState::HandleCommand(int32_t command) { Send(command); }

void KindALandState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (Parts::Finished(info, LandAnimation)) Send(0);
}

}  // namespace orvane
