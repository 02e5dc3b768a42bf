#include "character/modules/TimedSuppressModule.h"

#include "foundation/hits/AttackSpec.h"
#include "foundation/character/CharacterBase.h"
#include "motor/MoverCore.h"

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

namespace orvane {

TimedSuppressModule::TimedSuppressModule(engine::Ref<CharacterBase> character, engine::Ref<MoverCore> mover,
                                         float factor)
    : character_(std::move(character)), mover_(std::move(mover)), factor_(factor) {}

void TimedSuppressModule::OnEnter() {
    timer_ = 0.0f;
    suppressed_ = false;
    savedRootMotion_ = mover_->UseRootMotion();
    // The attack the character received last. A state entered without one (by an event alone) has
    // nothing to be pushed by, as an attack without rate.
    const AttackSpec* attack = character_->LastAttack.get();
    if (!attack) return;
    const float rate = attack->Rate();
    // A hit whose attacker is gone (or that had none) has no side to push away from.
    if (rate <= 0.0f || !attack->Attacker) return;
    mover_->SetUseRootMotion(false);
    suppressed_ = true;
    const float away = character_->transform()->position().x - attack->Attacker->transform()->position().x;
    const engine::Vector3 direction = engine::Vector3(away, 0.0f, 0.0f).normalized();
    mover_->SetMoveInput(engine::Vector3::zero());
    RigidMoverBody& motor = *mover_->Motor();
    motor.SetVerticalVelocity(direction * factor_ * rate);
    motor.ForceUngrounded(SuppressSeconds);
}

void TimedSuppressModule::OnUpdate() {
    if (timer_ >= SuppressSeconds) mover_->SetUseRootMotion(savedRootMotion_);
    timer_ += engine::Time::deltaTime();
}

void TimedSuppressModule::OnExit() {
    mover_->Motor()->EnableGroundSnapping();
    if (suppressed_) mover_->SetUseRootMotion(savedRootMotion_);
}

}  // namespace orvane
