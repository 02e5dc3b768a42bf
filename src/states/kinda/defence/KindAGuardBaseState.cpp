/*
 * Holds the guard until the stamina runs out or the guard input is released, and routes what
 * happens meanwhile to other states. Entry records whether the move input was at rest, and
 * HandleMoveInput relies on that to tell a fresh direction from one held since before the guard.
 * Hits go to the decision code shared with the guarded hit.
 */
#include "states/kinda/defence/KindAGuardBaseState.h"

#include "character/modules/GroundLockModule.h"
#include "character/modules/MoveStateFlagModule.h"
#include "character/modules/ResourceCostModule.h"
#include "states/kinda/defence/KindADefenceParts.h"
#include "states/kinda/defence/KindAGuardDecision.h"

namespace orvane {

void KindAGuardBaseState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    const CharacterParams& params = KindADefenceParts::Params(owner);
    const auto status = KindADefenceParts::StatusRef(owner);
    const auto regen = KindADefenceParts::StaminaRegen(owner);
    modules.push_back(std::make_unique<GroundLockModule>(KindADefenceParts::MoverRef(owner)));
    // The two cost modules share the status and the stamina regeneration. This one takes the
    // scaled per-frame cost, the next the flat GuardCost.
    modules.push_back(std::make_unique<ResourceCostModule>(
        status, regen, params.SprintCostPerFrame * KindADefenceParts::GuardUseScale(), true));
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<CharacterBase>(&owner), status, regen,
                                                           static_cast<float>(params.GuardCost), false));
    modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
}

void KindAGuardBaseState::OnEnter() {
    KindACharacter& owner = Owner();
    // An exhausted owner is sent to the idle before its move input or animation is touched.
    if (KindADefenceParts::StaminaExhausted(owner)) {
        Machine().SendEvent(ToEvent(0));
        return;
    }
    // Coming back from another state of id 64, such as the guarded hit, does not count as a fresh
    // guard, nor does an entry with animation 19 already current.
    freshGuard_ = owner.PreviousStateId() != 64 && !KindADefenceParts::CurrentIs(owner, Animation);
    RootMotionBridge& mover = KindADefenceParts::Mover(owner);
    // Has to be read before the next line zeroes the input, or the stick would look released on
    // each entry.
    enteredStill_ = KindADefenceParts::IsZero(mover.MoveInput());
    mover.SetMoveInput(engine::Vector3::zero());
    KindADefenceParts::CrossFade(owner, Animation, 0.0f);
}

void KindAGuardBaseState::OnUpdate() {
    const KindACharacter& owner = Owner();
    if (KindADefenceParts::StaminaExhausted(owner) || !owner.CommandLatch()) Machine().SendEvent(ToEvent(0));
}

void KindAGuardBaseState::HandleCommand(int32_t command) {
    // A dodge command carries no direction here, so it becomes the backstep.
    if (command == 13) Machine().SendEvent(ToEvent(14));
    else if (command == 68) Machine().SendEvent(ToEvent(68));
}

void KindAGuardBaseState::HandleMoveInput(const engine::Vector2& input) {
    if (KindADefenceParts::IsZero(input)) {
        enteredStill_ = true;
        return;
    }
    // A direction held since before the guard is ignored until a zero input has been seen.
    if (!enteredStill_) return;
    const KindACharacter& owner = Owner();
    const engine::AnimatorStateInfo info = KindADefenceParts::Animation(owner).GetCurrentStateInfo();
    // No new evade starts while the animator still stands on a finished one.
    for (const int32_t evade : {13, 16, 14, 15})
        if (KindADefenceParts::IsFinished(info, evade)) return;
    // Depth input gives 13 whatever the facing; an x against the facing gives 14, any other
    // direction 13.
    const bool back = !KindADefenceParts::IsDepthInput(input) && KindADefenceParts::AgainstFacing(owner, input.x);
    Machine().SendEvent(ToEvent(back ? 14 : 13));
}

void KindAGuardBaseState::OnHitReceived(const std::shared_ptr<AttackSpec>& attack) {
    // With CounterFirst, an attack of kind 5 sends event 46 before the attacker is set as target.
    KindAGuardDecision::Resolve(*this, attack, KindAGuardDecision::Order::CounterFirst);
}

}  // namespace orvane
