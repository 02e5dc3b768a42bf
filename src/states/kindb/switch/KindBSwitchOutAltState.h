/*
 * Plays the switch wait backwards and then leaves for the idle that fits the stance. OnEnter
 * leaves at once unless a wait animation is showing; otherwise OnAnimatorState starts the reversal
 * once and waits for it to finish.
 */
#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-B action state of id 58 that no table registers: the reversal of the switch wait (121 /
// 124 into 122 / 125, offset 1 - t seconds), then 9 in the main mode, else 0.
class KindBSwitchOutAltState : public GroundedSwitchStateOf<KindBStateOf<58>> {
public:
    static constexpr int WaitNegativeX = 121;
    static constexpr int WaitPositiveX = 124;
    static constexpr int AnimationNegativeX = 122;
    static constexpr int AnimationPositiveX = 125;

protected:
    void OnEnter() override {
        // Cleared on each entry, so a second visit starts its own reversal.
        started_ = false;
        if (!IsWait(CurrentAnimation())) Send(LeaveEvent());
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        // The flag keeps later reports of the wait from starting the cross-fade again.
        if (IsWait(info) && !started_) {
            // A wait at 0.3 starts the reversal at 0.7, so the pose carries on from where it was.
            Kind().Animation().CrossFade(Side(AnimationNegativeX, AnimationPositiveX), 0.0f,
                                         1.0f - info.normalizedTime());
            started_ = true;
        }
        if (started_ && AnimStateInfoExt::IsFinished(info) &&
            (IsAnimation(info, AnimationNegativeX) || IsAnimation(info, AnimationPositiveX)))
            Send(LeaveEvent());
    }
    void HandleCommand(int32_t command) override {
        // Any other command is dropped while the reversal plays.
        if (command == 58) Send(58);
    }

private:
    static bool IsWait(const engine::AnimatorStateInfo& info) {
        return IsAnimation(info, WaitNegativeX) || IsAnimation(info, WaitPositiveX);
    }
    int32_t LeaveEvent() const { return Kind().StanceMode() ? 9 : 0; }

    bool started_ = false;
};

}  // namespace orvane
