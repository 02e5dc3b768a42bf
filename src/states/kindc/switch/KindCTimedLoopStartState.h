#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-C action state of id 51: the start of the timed loop (animation 104 whichever way it faces),
// then the loop; every command is sent on, so command 0 moves into the loop at once.
class KindCTimedLoopStartState : public HeldSwitchStateOf<KindCStateOf<51>> {
public:
    static constexpr int StartAnimation = 104;

protected:
    void OnEnter() override {
        Play(StartAnimation);
        Stop();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, StartAnimation)) Send(0);
    }
    void HandleCommand(int32_t command) override { Send(command); }
};

}  // namespace orvane
