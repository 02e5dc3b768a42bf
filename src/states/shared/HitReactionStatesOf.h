#pragma once

#include "character/modules/GroundLockModule.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "character/modules/PlayAnimationModule.h"
#include "character/modules/SpawnOnEnterModule.h"
#include "character/modules/StateFlagBModule.h"
#include "character/modules/TimedSuppressModule.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "states/shared/CombatStateOf.h"
#include "character/utilities/CharacterUtil.h"

#include <memory>

namespace orvane {

// The hit reaction on the spot (id 42, animation 70) of kinds B and C, pushed by the last hit, with
// the module's hit effect and sound; back to the idle when it has played. A second hit re-enters it
// without ending on the earlier play's finished info (the kind says which animations count as its
// own for that).
template <class KindBase>
class HitReactionStateOf : public CombatStateOf<KindBase> {
public:
    static constexpr int ReactionAnimation = 70;

protected:
    using typename KindBase::Modules;

    // Whether the animator's current state counts as an earlier play of this reaction.
    virtual bool ReentersFrom(const engine::AnimatorStateInfo& current) const {
        return this->IsAnimation(current, ReactionAnimation);
    }

    void CreateModules(Modules& modules) override {
        auto& owner = this->Kind();
        modules.push_back(std::make_unique<TimedSuppressModule>(engine::Ref<CharacterBase>(&owner),
                                                                engine::Ref<MoverCore>(&owner.Motor()), 1.0f));
        modules.push_back(std::make_unique<SpawnOnEnterModule>(engine::Ref<CharacterBase>(&owner),
                                                               engine::Ref<CharacterComponent>(&owner.Status()),
                                                               engine::Ref<StateFlagTimer>(this->Regen())));
    }
    void OnEnter() override {
        lateEntry_ = ReentersFrom(this->CurrentAnimation());
        this->Stop();
        this->Kind().Animation().CrossFade(ReactionAnimation, 0.0f, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!this->PastLateEntry(lateEntry_, info)) return;
        if (this->IsFinished(info, ReactionAnimation)) this->Send(0);
    }

private:
    bool lateEntry_ = false;
};

// The airborne reactions (the air hits, kind B's knock-back): they fly until grounded, play their
// landing footstep once and end in the knockdown; close enough to the ground, with health left,
// command 13 recovers at once (event 69).
template <class KindBase>
class AirborneReactionOf : public CombatStateOf<KindBase> {
public:
    bool RecoveryAllowed() const { return recoveryAllowed_; }
    bool LandingPlayed() const { return landingPlayed_; }

protected:
    void ResetFlags() {
        recoveryAllowed_ = false;
        landingPlayed_ = false;
    }
    // Turns the body toward the character that hit it last (yaw 270 when that one stands on the
    // -x side, else 90); without one the facing stays.
    void FaceAttacker() const {
        const engine::Ref<CharacterBase> source = this->HitSource();
        if (!source) return;
        auto& owner = this->Kind();
        const float yaw = source->transform()->position().x < owner.transform()->position().x ? 270.0f : 90.0f;
        owner.GetCachedComponent()->set_rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    // The airborne reaction update with the state's two animations; true when it sent event 0.
    bool UpdateAirborne(const engine::AnimatorStateInfo& info, int a, int b) {
        auto& owner = this->Kind();
        if (owner.GetGroundDistance() <= owner.Params().AirRecoverHeight && !this->HealthDepleted())
            recoveryAllowed_ = true;
        if (!owner.Motor().IsGrounded()) return false;
        const bool own = this->IsEither(info, a, b);
        if (own && !landingPlayed_) {
            GroundSurfaceEffects::PlayFootstep(owner.GroundEffects());
            landingPlayed_ = true;
        }
        if (!own || !AnimStateInfoExt::IsFinished(info)) return false;
        this->Send(0);
        return true;
    }
    void HandleCommand(int32_t command) override {
        if (command == 13 && recoveryAllowed_) this->Send(69);
    }

private:
    bool recoveryAllowed_ = false;
    bool landingPlayed_ = false;
};

// The fall of a knock-down (id 52; animation b facing +x, else a), then lying in the knockdown; the
// kind chooses the event once the fall has played.
template <class KindBase, int AnimationA, int AnimationB>
class KnockdownFallStateOf : public GroundLockedStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;

protected:
    virtual int32_t FallenEvent() const { return 0; }

    void OnEnter() override {
        this->Kind().Motor().UpdateHoldTimer(false);
        this->Stop();
        this->Play(this->Side(AnimationA, AnimationB));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsFinished(info, AnimationA) || this->IsFinished(info, AnimationB)) this->Send(FallenEvent());
    }
};

// Lying knocked down (id 54; animation b facing +x, else a). Restarts the stamina regeneration, and
// gets up once the time spent down (which the lying hits add to) reaches the required down time
// (the kind's share of the meal factor); getting up empties the down gauge.
template <class KindBase, int AnimationA, int AnimationB>
class KnockdownStateOf : public GroundLockedStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;
    static constexpr int32_t MealKind = 11;

    float RequiredDownTime() const { return required_; }
    // The meal factor of the status registry's kind-11 modifier: 1 while its value is 0, else the
    // value less the meal effect rate of kind 11.
    static float MealFactor() {
        const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
        if (!registry) return 1.0f;
        const float value = registry->MealModifier(MealKind).Rate;
        return value == 0.0f ? 1.0f : value - registry->GetMealEffectRate(MealKind);
    }

protected:
    // Whether the meal factor applies to this character.
    virtual bool MealShortensDownTime() const = 0;

    void OnEnter() override {
        this->StartRegeneration();
        const float downTime = this->Kind().Params().DownedDurationBase;
        required_ = MealShortensDownTime() ? MealFactor() * downTime : downTime;
        this->Play(this->Side(AnimationA, AnimationB));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        auto& owner = this->Kind();
        owner.DownTime += this->FrameTime();
        if (owner.DownTime < required_) return;
        if (!this->IsEither(info, AnimationA, AnimationB)) return;
        if (const std::shared_ptr<IIntRange>& gauge = owner.Status().BodyGauge) gauge->SetValue(gauge->Minimum());
        this->Send(0);
        owner.DownTime = 0.0f;
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { this->Resolve(attack); }

private:
    float required_ = 0.0f;
};

// A hit while lying (id 51; animation b facing +x, else a); its time counts as time spent down;
// back to lying when it has played.
template <class KindBase, int AnimationA, int AnimationB>
class KnockdownHitStateOf : public GroundLockedStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;

protected:
    void OnEnter() override {
        lateEntry_ = this->IsEither(this->CurrentAnimation(), AnimationA, AnimationB);
        this->Kind().Animation().CrossFade(this->Side(AnimationA, AnimationB), 0.0f, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        this->Kind().DownTime += this->FrameTime();
        if (!this->PastLateEntry(lateEntry_, info)) return;
        if (this->IsFinished(info, AnimationA) || this->IsFinished(info, AnimationB)) this->Send(0);
    }

private:
    bool lateEntry_ = false;
};

// Getting up (id 51, animation 92), then the main idle.
template <class KindBase>
class GetUpStateOf : public CombatStateOf<KindBase> {
public:
    static constexpr int GetUpAnimation = 92;

protected:
    using typename KindBase::Modules;

    void CreateModules(Modules& modules) override {
        auto& owner = this->Kind();
        modules.push_back(std::make_unique<PlayAnimationModule>(engine::Ref<CharacterAnimation>(&owner.Animation()),
                                                                GetUpAnimation));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&owner.Motor())));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsFinished(info, GetUpAnimation)) this->Send(0);
    }
};

// What the collapses do on entry: the health of a character whose persistent hit points are gone
// is set to its minimum (never a player-side one's), the character stops and plays its collapse
// (animation b facing +x, else a; the default transition). Both end in the downed pose when the
// collapse has played.
template <class KindBase, int AnimationA, int AnimationB>
class CollapseStateOf : public CombatStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;

protected:
    void Collapse() {
        auto& owner = this->Kind();
        if (!this->IsPlayerSide()) {
            const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
            std::shared_ptr<CharacterStatus> status;
            // The persistent hit points are the status's current gauge value.
            if (registry && registry->TryGetStatus(owner.Status().Calculator->CharacterId(), status) && status &&
                status->SubParameter3 <= 0.0f) {
                if (const std::shared_ptr<IIntRange>& health = owner.Status().Status) health->SetValue(health->Minimum());
            }
        }
        this->Stop();
        this->Play(this->Side(AnimationA, AnimationB));
    }
    void OnEnter() override { Collapse(); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsFinished(info, AnimationA) || this->IsFinished(info, AnimationB)) this->Send(0);
    }
};

// Lying downed (id 77) until the switch-in (60) or 71, which re-enters it even while another state
// is pending; module flag B is raised for the stay and the mode flag set. The kind holds the pose.
template <class KindBase>
class DownedStateOf : public CombatStateOf<KindBase> {
public:
    static constexpr float PoseOffset = 1.0f;

protected:
    using typename KindBase::Modules;

    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&this->Kind())));
    }
    void OnEnter() override {
        this->Kind().SetStanceMode(true);
        this->Stop();
    }
    void HandleCommand(int32_t command) override {
        if (command == 71)
            this->SendAgain(71);
        else
            this->Send(command);
    }
};

}  // namespace orvane
