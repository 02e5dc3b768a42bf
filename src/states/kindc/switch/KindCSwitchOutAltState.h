#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-C action state of id 58 that no table registers: waits only while animation 121 shows,
// reverses 121 or 124 into 122 (offset 1 - t seconds), then 9 in the main mode, else 0.
class KindCSwitchOutAltState : public GroundedSwitchStateOf<KindCStateOf<58>> {
public:
    static constexpr int WaitAnimation = 121;
    static constexpr int OtherWaitAnimation = 124;
    static constexpr int ReverseAnimation = 122;

protected:
    void OnEnter() override {
        started_ = false;
        if (!IsAnimation(CurrentAnimation(), WaitAnimation)) Send(LeaveEvent());
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsEither(info, WaitAnimation, OtherWaitAnimation) && !started_) {
            Self().Animation().CrossFade(ReverseAnimation, 0.0f, 1.0f - info.normalizedTime());
            started_ = true;
        }
        if (started_ && IsFinished(info, ReverseAnimation)) Send(LeaveEvent());
    }
    void HandleCommand(int32_t command) override {
        if (command == 58) Send(58);
    }

private:
    int32_t LeaveEvent() const { return Self().StanceMode() ? 9 : 0; }

    bool started_ = false;
};

}  // namespace orvane
