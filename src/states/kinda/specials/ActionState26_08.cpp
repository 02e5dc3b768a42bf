/*
 * Clears the first-tick flag at each entry, so a repeated run of the same object also starts with
 * one tick without an effect.
 */
#include "states/kinda/specials/ActionState26_08.h"

namespace orvane {

void ActionState26_08::OnEnter() {
    dashed = false;
    DashMoveState::OnEnter();
}

void ActionState26_08::OnRelayTick1() {
    KindACharacter& owner = Owner();
    SpecialMoves::Dash(owner);
    if (!dashed) {
        dashed = true;
        return;
    }
    SpecialMoves::SpawnTrail(owner, TrailEffectName, 1);
}

}  // namespace orvane
