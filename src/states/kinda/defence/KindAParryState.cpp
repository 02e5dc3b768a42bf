/*
 * Holds the body still for a parry and judges each incoming hit by one flag of its definition.
 * Animator speed and move input are borrowed: entry saves both before changing them, and exit
 * writes them back.
 */
#include "states/kinda/defence/KindAParryState.h"

#include "foundation/hits/AttackSpec.h"
#include "character/modules/GroundLockModule.h"
#include "states/kinda/defence/KindADefenceParts.h"

#include "engine/core/Exceptions.h"

namespace orvane {

void KindAParryState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<GroundLockModule>(KindADefenceParts::MoverRef(Owner())));
}

void KindAParryState::OnEnter() {
    KindACharacter& owner = Owner();
    engine::Animator& animator = KindADefenceParts::Animator(owner);
    // Saved before the parry speed replaces it; the other way round, exit would leave the animator
    // at the parry speed.
    savedSpeed_ = animator.speed();
    animator.set_speed(KindADefenceParts::Params(owner).ParryAnimSpeed);
    KindADefenceParts::CrossFade(owner, Animation, Transition);
    RootMotionBridge& mover = KindADefenceParts::Mover(owner);
    // Keeps x and y; exit writes the input back with z at 0.
    savedInput_ = engine::Vector2(mover.MoveInput().x, mover.MoveInput().y);
    mover.SetMoveInput(engine::Vector3::zero());
}

void KindAParryState::OnHitReceived(const std::shared_ptr<AttackSpec>& attack) {
    if (!attack) throw engine::NullReferenceException("There is no hit to parry.");
    // Without this flag the hit cannot be parried and takes the common resolution, with no answer
    // to the attacker.
    if (!attack->DefinitionFlag1()) {
        ResolveHit(attack);
        return;
    }
    Machine().SendEvent(ToEvent(64));
    attack->Attacker->ReceiveCommand(AnswerCommand);
}

void KindAParryState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (KindADefenceParts::IsFinished(info, Animation)) Machine().SendEvent(ToEvent(0));
}

void KindAParryState::OnExit() {
    KindACharacter& owner = Owner();
    KindADefenceParts::Animator(owner).set_speed(savedSpeed_);
    KindADefenceParts::Mover(owner).SetMoveInput(engine::Vector3(savedInput_.x, savedInput_.y, 0.0f));
}

}  // namespace orvane
