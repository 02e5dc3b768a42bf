#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 42: the hit reaction on the spot (animation 70), pushed by the last
// hit, with the module's hit effect and sound; back to the idle when it has played. A second hit
// re-enters it without ending on the earlier play's finished info.
class KindBHitReactionState : public KindBCombatState<42> {
public:
    static constexpr int ReactionAnimation = 70;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override {
        lateEntry_ = IsAnimation(CurrentAnimation(), ReactionAnimation);
        Stop();
        Kind().Animation().CrossFade(ReactionAnimation, 0.0f, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!PastLateEntry(lateEntry_, info)) return;
        if (IsFinished(info, ReactionAnimation)) Send(0);
    }

private:
    bool lateEntry_ = false;
};

// The airborne reactions of kind B (the air hit and the knock-back): they fly until grounded, play
// their landing footstep once and end in the knockdown; close enough to the ground, with health
// left, command 13 recovers at once (event 69).
template <int32_t Id>
class KindBAirborneReaction : public KindBCombatState<Id> {
public:
    bool RecoveryAllowed() const { return recoveryAllowed_; }
    bool LandingPlayed() const { return landingPlayed_; }

protected:
    using Base = KindBCombatState<Id>;
    using Base::Kind;

    void ResetFlags() {
        recoveryAllowed_ = false;
        landingPlayed_ = false;
    }
    // Turns the body toward the character that hit it last (yaw 270 when that one stands on the
    // -x side, else 90); without one the facing stays.
    void FaceAttacker() const {
        const engine::Ref<CharacterBase> source = this->HitSource();
        if (!source) return;
        const float yaw = source->transform()->position().x < Kind().transform()->position().x ? 270.0f : 90.0f;
        Kind().GetCachedComponent()->set_rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    // The airborne reaction update with the state's two animations; true when it sent event 0.
    bool UpdateAirborne(const engine::AnimatorStateInfo& info, int a, int b) {
        KindBCharacter& owner = Kind();
        if (owner.GetGroundDistance() <= owner.Params().AirRecoverHeight && !owner.Health().IsDepleted())
            recoveryAllowed_ = true;
        if (!owner.Motor().IsGrounded()) return false;
        const bool own = this->IsAnimation(info, a) || this->IsAnimation(info, b);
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

}  // namespace orvane
