#pragma once

#include "states/kindb/KindBTimedLoopStartState.h"

namespace orvane {

// Kind-B action state of id 71: the reversal of the switch-in (animation 127, facing +x 129),
// continuing mirrored from where the switch-in was. Then, without the release flag, the unlinked
// pose (59); with it, the downed state (77) in the main mode, else the timed loop (0). Entered
// while no switch-in plays, it leaves at once.
class KindBSwitchOutState : public KindBHeldSwitchState<71> {
public:
    static constexpr int SwitchInNegativeX = 126;
    static constexpr int SwitchInPositiveX = 128;
    static constexpr int AnimationNegativeX = 127;
    static constexpr int AnimationPositiveX = 129;

protected:
    void OnEnter() override {
        started_ = false;
        if (!IsSwitchIn(CurrentAnimation())) Send(LeaveEvent());
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsSwitchIn(info) && !started_) {
            Kind().Animation().CrossFade(Side(AnimationNegativeX, AnimationPositiveX), 0.0f, MirroredOffset(info, false));
            started_ = true;
        }
        if (started_ && AnimStateInfoExt::IsFinished(info) &&
            (IsAnimation(info, AnimationNegativeX) || IsAnimation(info, AnimationPositiveX)))
            Send(LeaveEvent());
    }
    void HandleCommand(int32_t command) override {
        if (command == 60) Send(60);
    }

private:
    static bool IsSwitchIn(const engine::AnimatorStateInfo& info) {
        return IsAnimation(info, SwitchInNegativeX) || IsAnimation(info, SwitchInPositiveX);
    }
    int32_t LeaveEvent() const {
        if (!Kind().Flag24()) return 59;
        return Kind().StanceMode() ? 77 : 0;
    }

    bool started_ = false;
};

}  // namespace orvane
