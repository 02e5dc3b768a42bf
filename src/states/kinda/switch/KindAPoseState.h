#pragma once

#include "foundation/hits/AttackSpec.h"
#include "states/kinda/KindAHitParts.h"

#include <memory>

namespace orvane {

// A kind-A pose intro: the lead-in animation, stopped, then event 57 (the hold) once it has played.
template <int32_t Id, int32_t LeadIn>
class KindAPoseIntroStateOf : public KindAHitStateOf<Id> {
public:
    static constexpr int32_t LeadInAnimation = LeadIn;

protected:
    using Parts = KindAHitParts;
    void OnEnter() override {
        Parts::Animation(this->Owner()).CrossFade(LeadIn, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        Parts::Stop(this->Owner());
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (Parts::Finished(info, LeadIn)) this->Send(57);
    }
};

// A kind-A held pose (id 57): the pose animation, then event 0 on every update once the hold time
// (frame time) has reached its duration. A hit of type 1 sends the damage event; any other hit is
// resolved as usual when Resolves, else ignored.
template <int32_t Pose, int32_t DamageEvent, bool Resolves>
class KindAPoseHoldStateOf : public KindAHitStateOf<57> {
public:
    static constexpr int32_t PoseAnimation = Pose;
    static constexpr float FixedHoldSeconds = 5.0f;

    float HoldTime() const { return holdTime_; }

protected:
    void OnEnter() override {
        holdTime_ = 0.0f;
        Parts::Animation(Owner()).CrossFade(Pose, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    void OnUpdate() override {
        holdTime_ += Parts::FrameTime();
        if (holdTime_ >= Duration()) Send(0);
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override {
        if (attack && attack->ParamB() == 1) {
            Send(DamageEvent);
            return;
        }
        if constexpr (Resolves) ResolveHit(attack);
    }
    virtual float Duration() const { return FixedHoldSeconds; }

private:
    float holdTime_ = 0.0f;
};

}  // namespace orvane
