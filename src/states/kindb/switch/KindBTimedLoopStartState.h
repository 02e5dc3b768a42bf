#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

#include <cstdint>

namespace orvane {

// The modules of the kind-B timed-loop, switch-out and unlinked states.
template <int32_t Id>
using KindBHeldSwitchState = HeldSwitchStateOf<KindBStateOf<Id>>;

// Kind-B action state of id 51: the start of the timed loop (animation 104, facing +x 107), shown
// again when something replaced it; then the loop. Only the switch-in (60) leads elsewhere.
class KindBTimedLoopStartState : public KindBHeldSwitchState<51> {
public:
    static constexpr int AnimationNegativeX = 104;
    static constexpr int AnimationPositiveX = 107;

protected:
    void OnEnter() override {
        Play(BodySide(AnimationNegativeX, AnimationPositiveX));
        Stop();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsStart(CurrentAnimation()) && !IsStart(info)) Play(BodySide(AnimationNegativeX, AnimationPositiveX));
        if (IsStart(info) && AnimStateInfoExt::IsFinished(info)) Send(0);
    }
    void HandleCommand(int32_t command) override {
        if (command == 60) Send(60);
    }

private:
    static bool IsStart(const engine::AnimatorStateInfo& info) {
        return IsEither(info, AnimationNegativeX, AnimationPositiveX);
    }
};

}  // namespace orvane
