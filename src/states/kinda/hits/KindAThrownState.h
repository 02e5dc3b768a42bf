#pragma once

#include "states/kinda/KindAHitParts.h"

namespace orvane {

// The kind-A knock-back and launch reactions: thrown on entry, flying under the body's physics;
// within the recover height of the ground (health not depleted) command 13 recovers with event 69;
// the first grounded update that shows the animation plays the landing footstep, and event 0 follows
// once the animation has finished on the ground.

template <int32_t Id>
class KindAThrownStateOf : public KindAHitStateOf<Id> {
public:
    bool CanRecover() const { return canRecover_; }
    bool LandingPlayed() const { return landingPlayed_; }

protected:
    using Parts = KindAHitParts;
    static constexpr float UngroundedSeconds = 0.2f;

    explicit KindAThrownStateOf(int32_t animation) : animation_(animation) {}

    // The throw itself.
    virtual void Throw() = 0;

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        canRecover_ = false;
        landingPlayed_ = false;
        Parts::Stop(owner);
        Throw();
        Parts::Animation(owner).CrossFade(animation_, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        KindACharacter& owner = this->Owner();
        if (owner.GetGroundDistance() <= Parts::Params(owner).AirRecoverHeight && !Parts::HealthDepleted(owner))
            canRecover_ = true;
        if (!Parts::Mover(owner).IsGrounded()) return;
        if (Parts::Is(info, animation_) && !landingPlayed_) {
            Parts::Footstep(owner);
            landingPlayed_ = true;
        }
        if (Parts::Finished(info, animation_)) this->Send(0);
    }
    void HandleCommand(int32_t command) override {
        if (!canRecover_ || command != 13) return;
        this->Send(69);
        landingPlayed_ = true;
    }

private:
    int32_t animation_;
    bool canRecover_ = false;
    bool landingPlayed_ = false;
};

// The knock-back throw: away from the attacker along x (its horizontal part turned the way the
// attacker faces along x) and up; straight up when the attacker stands at the owner's place or is gone.
engine::Vector3 KindAKnockbackVelocity(const KindACharacter& owner);

template <int32_t Id>
class KindAKnockbackStateOf : public KindAThrownStateOf<Id> {
protected:
    using KindAThrownStateOf<Id>::KindAThrownStateOf;
    void Throw() override {
        RigidMoverBody& body = KindAHitParts::Body(this->Owner());
        body.StopMotion();
        body.SetVerticalVelocity(KindAKnockbackVelocity(this->Owner()));
        body.ForceUngrounded(this->UngroundedSeconds);
    }
};

// The launch: straight up, the horizontal velocity kept.
template <int32_t Id>
class KindALaunchStateOf : public KindAThrownStateOf<Id> {
protected:
    using KindAThrownStateOf<Id>::KindAThrownStateOf;
    virtual float UpSpeed() const = 0;
    void Throw() override {
        RigidMoverBody& body = KindAHitParts::Body(this->Owner());
        body.SetVerticalVelocity(engine::Vector3(0.0f, UpSpeed(), 0.0f));
        body.ForceUngrounded(this->UngroundedSeconds);
    }
};

}  // namespace orvane
