/*
 * Gates what may leave the main idle on the stamina: while it is exhausted, updates, move input
 * and commands all return early, yet hits are still resolved. Otherwise input, commands and the
 * command latch are sent on as events.
 */
#include "states/kindb/ground/KindBMainIdleState.h"

namespace orvane {

void KindBMainIdleState::OnEnter() {
    KindBCharacter& owner = Kind();
    StateFlagTimer* regen = owner.StaminaRegen();
    if (regen) regen->Start(owner.RegenRate());
    owner.SetStanceMode(true);
    owner.Motor().UpdateHoldTimer(false);
    Stop();
    if (regen) regen->Trigger();
    if (Exhausted()) {
        Play(RestAnimation);
        owner.EnterRest();
    } else {
        Play(IdleAnimation);
    }
}

void KindBMainIdleState::OnUpdate() {
    KindBCharacter& owner = Kind();
    if (Exhausted()) return;
    owner.RunBehaviour(true);
    // OnEnter leaves shown_ false, so the first update with stamina left plays the idle clip,
    // which also ends a rest begun on entry.
    if (!shown_) {
        Play(IdleAnimation);
        shown_ = true;
    }
    if (owner.CommandLatch()) Send(64);
}

void KindBMainIdleState::OnHitReceived(const std::shared_ptr<AttackSpec>& attack) {
    if (IsFinished(CurrentAnimation(), GuardEndAnimation)) return;
    ResolveHit(attack);
}

void KindBMainIdleState::HandleMoveInput(const engine::Vector2& input) {
    if (Exhausted()) return;
    Kind().TryTurn(input);
    if (!IsZero(input)) Send(1);
}

void KindBMainIdleState::HandleCommand(int32_t command) {
    if (Exhausted()) return;
    const engine::AnimatorStateInfo info = CurrentAnimation();
    // The animator may still show an evasion clip here; 13 is then dropped, while 17 passes.
    if (command == 13 && (IsAnimation(info, 13) || IsAnimation(info, 16) || IsAnimation(info, 14) ||
                          IsAnimation(info, 15)))
        return;
    if (command == 17 && IsAnimation(info, 49)) return;
    if (command == 20 && IsAnimation(info, 53)) return;
    Send(command);
}

}  // namespace orvane
