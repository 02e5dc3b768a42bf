#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 57: a timed pose (animation 112) held for the hold time of the
// parameters, then event 0; a hit of hit type 1 ends it at once with event 73. No kind-B table
// enters it.
class KindBPoseState : public KindBCombatState<57> {
public:
    static constexpr int PoseAnimation = 112;

    float Elapsed() const { return elapsed_; }

protected:
    void OnEnter() override {
        elapsed_ = 0.0f;
        Play(PoseAnimation);
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override {
        if (attack->ParamB() == 1)
            Send(73);
        else
            this->ResolveHit(attack);
    }
    void OnUpdate() override {
        elapsed_ += FrameTime();
        if (elapsed_ >= Kind().Params().HoldTime) Send(0);
    }

private:
    float elapsed_ = 0.0f;
};

}  // namespace orvane
