#pragma once

#include "states/kindb/KindBHoldReactionStartState.h"

namespace orvane {

// Kind-B action state of id 46: the loop of the hold reaction (animation 99), for more than the
// hold-reaction time of the parameters; then the end.
class KindBHoldReactionLoopState : public KindBHoldReactionPhase {
public:
    static constexpr int LoopAnimation = 99;

    float Elapsed() const { return elapsed_; }

protected:
    void OnEnter() override {
        elapsed_ = 0.0f;
        Begin(LoopAnimation);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        elapsed_ += FrameTime();
        if (elapsed_ > Kind().Params().HoldReactionTime && IsAnimation(info, LoopAnimation)) Send(0);
    }

private:
    float elapsed_ = 0.0f;
};

}  // namespace orvane
