/*
 * Plays an idle and turns what arrives into events: move input turns the owner and sends 1 unless
 * it is zero, and commands are sent unchanged.
 */
#include "states/kinda/ground/KindASimpleIdleState.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void KindASimpleIdleState::OnEnter() {
    Parts::PlayIdleByFacing(Owner(), Parts::IdleNegativeX, Parts::IdlePositiveX, 0.5f);
}

void KindASimpleIdleState::HandleMoveInput(const engine::Vector2& input) {
    Owner().TryTurn(input);
    if (!Parts::IsZero(input)) Send(1);
}

void KindASimpleIdleState::HandleCommand(int32_t command) { Send(command); }

}  // namespace orvane
