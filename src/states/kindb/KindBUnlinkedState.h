#pragma once

#include "states/kindb/KindBTimedLoopStartState.h"

namespace orvane {

// Kind-B action state of id 59: the unlinked pose (animation 119, facing +x 123), held. Entering
// it forgets the partner. Command 71 re-enters it even while another state is pending; command 0
// sets the release flag before it is sent on.
class KindBUnlinkedState : public KindBHeldSwitchState<59> {
public:
    static constexpr int AnimationNegativeX = 119;
    static constexpr int AnimationPositiveX = 123;

protected:
    void OnEnter() override {
        Kind().LinkedCharacter = {};
        Play(Side(AnimationNegativeX, AnimationPositiveX));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        // The pose's two animator states, by name.
        if (info.IsName(AnimationStateNames::GetName(AnimationNegativeX)) ||
            info.IsName(AnimationStateNames::GetName(AnimationPositiveX)))
            return;
        Kind().Animation().CrossFade(Side(AnimationNegativeX, AnimationPositiveX), 0.0f, 0.0f);
    }
    void HandleCommand(int32_t command) override {
        if (command == 71) {
            SendAgain(71);
            return;
        }
        if (command == 0) Kind().SetFlag24(true);
        Send(command);
    }
};

}  // namespace orvane
