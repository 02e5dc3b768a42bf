/*
 * Sets up the reactions to hits that were not blocked: the push on the spot, the launch of the
 * knock-back and the time spent lying down. The states share the owner's DownTime, which the
 * knock-back clears on entry, the knockdown counts up, and leaving the knockdown clears again. The
 * launch is aimed by the character that hit last, or by the owner's own facing when there is none.
 */
#include "character/SpawnOnEnterModule.h"
#include "character/TimedSuppressModule.h"
#include "gameplay/CharacterStatusRegistry.h"
#include "states/kindb/KindBHitReactionState.h"
#include "states/kindb/KindBKnockbackState.h"
#include "states/kindb/KindBKnockdownState.h"

namespace orvane {

void KindBHitReactionState::CreateModules(Modules& modules) {
    KindBCharacter& owner = Kind();
    modules.push_back(std::make_unique<TimedSuppressModule>(engine::Ref<CharacterBase>(&owner),
                                                            engine::Ref<MoverCore>(&owner.Motor()), 1.0f));
    modules.push_back(std::make_unique<SpawnOnEnterModule>(engine::Ref<CharacterBase>(&owner),
                                                           engine::Ref<CharacterComponent>(&owner.Status()),
                                                           engine::Ref<StateFlagTimer>(owner.StaminaRegen())));
}

void KindBKnockbackState::OnEnter() {
    KindBCharacter& owner = Kind();
    owner.DownTime = 0.0f;
    ResetFlags();
    Stop();
    FaceAttacker();
    Play(Side(AnimationNegativeX, AnimationPositiveX));
    const CharacterParams& params = owner.Params();
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    engine::Vector3 velocity;
    if (const engine::Ref<CharacterBase> source = HitSource()) {
        const engine::Vector3 toward = (source->transform()->position() - owner.transform()->position()).normalized();
        velocity = toward * params.KnockbackSpeed + up * params.KnockbackUpSpeed;
        const float facing = source->transform()->forward().x;
        const bool sameSign = (velocity.x >= 0.0f && facing >= 0.0f) || (velocity.x <= 0.0f && facing <= 0.0f);
        // The vector points toward the source, so its x is flipped when it disagrees with the way
        // the source faces. With the source at x 0 facing +x and the owner at x 2, x starts
        // negative and becomes positive, away from the source. A facing x of exactly 0 never flips
        // it.
        if (!sameSign) velocity.x = -velocity.x;
    } else {
        velocity = -owner.transform()->forward() * params.KnockbackSpeed + up * params.KnockbackUpSpeed;
    }
    RigidMoverBody& body = owner.Body();
    body.StopMotion();
    body.SetVerticalVelocity(velocity);
    body.ForceUngrounded(UngroundedSeconds);
}

float KindBKnockdownState::MealFactor() {
    const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
    if (!registry) return 1.0f;
    const float value = registry->MealModifier(MealKind).Rate;
    // A rate of 0 means no change. A rate of 0.8 with an effect rate of 0.1 gives 0.7, which cuts
    // a down time of 3 s to 2.1 s.
    return value == 0.0f ? 1.0f : value - registry->GetMealEffectRate(MealKind);
}

void KindBKnockdownState::OnEnter() {
    KindBCharacter& owner = Kind();
    // DownTime is not reset here, so time already counted before a return to this state still
    // shortens the wait.
    StartRegeneration();
    const float downTime = owner.Params().DownedDurationBase;
    required_ = owner.IsPlayerSide() ? MealFactor() * downTime : downTime;
    Play(Side(AnimationNegativeX, AnimationPositiveX));
}

void KindBKnockdownState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    KindBCharacter& owner = Kind();
    owner.DownTime += FrameTime();
    if (owner.DownTime < required_) return;
    // Even with the time used up, the state waits until a lying animation is the one playing.
    if (!IsAnimation(info, AnimationNegativeX) && !IsAnimation(info, AnimationPositiveX)) return;
    if (const std::shared_ptr<IIntRange>& gauge = owner.Status().BodyGauge) gauge->SetValue(gauge->Minimum());
    Send(0);
    owner.DownTime = 0.0f;
}

}  // namespace orvane
