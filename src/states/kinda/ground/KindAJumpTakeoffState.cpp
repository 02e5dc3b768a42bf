/*
 * Plays the take-off and passes commands through a single gate, the motor's hold flag, which
 * depends on OnUpdate having run. The finished animation sends 0 whatever the flag says.
 */
#include "states/kinda/ground/KindAJumpTakeoffState.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void KindAJumpTakeoffState::OnEnter() {
    Parts::Animation(Owner()).CrossFade(TakeoffAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

void KindAJumpTakeoffState::OnUpdate() { Parts::Mover(Owner()).UpdateHoldTimer(true); }

void KindAJumpTakeoffState::HandleMoveInput(const engine::Vector2& input) { Owner().TryTurn(input); }

void KindAJumpTakeoffState::HandleCommand(int32_t command) {
    // A command that arrives while the flag is clear is discarded, not kept for later.
    if (Parts::Mover(Owner()).JumpButtonHeld()) Send(command);
}

void KindAJumpTakeoffState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (Parts::Finished(info, TakeoffAnimation)) Send(0);
}

}  // namespace orvane
