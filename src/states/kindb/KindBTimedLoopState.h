#pragma once

#include "states/kindb/KindBTimedLoopStartState.h"

namespace orvane {

// Kind-B action state of id 51: the timed loop (animation 105, facing +x 108), for the loop time of
// the settings (the active body's or the others'), counted only while the loop animation shows;
// then the end. Command 71 restarts it even while another state is pending.
class KindBTimedLoopState : public KindBHeldSwitchState<51> {
public:
    static constexpr int AnimationNegativeX = 105;
    static constexpr int AnimationPositiveX = 108;

    float LoopDuration() const { return duration_; }
    float LoopTime() const { return loopTime_; }

protected:
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsAnimation(info, AnimationNegativeX) && !IsAnimation(info, AnimationPositiveX)) {
            loopTime_ = 0.0f;
            return;
        }
        loopTime_ += FrameTime();
        if (loopTime_ >= duration_) Send(0);
    }
    void HandleCommand(int32_t command) override {
        if (command == 0) return;
        if (command == 71)
            SendAgain(71);
        else
            Send(command);
    }
    void OnExit() override { loopTime_ = 0.0f; }

private:
    float duration_ = 0.0f;
    float loopTime_ = 0.0f;
};

}  // namespace orvane
