#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 55: the intro of a timed pose (animation 110), then event 57. No kind-B
// table enters it.
class KindBPoseIntroState : public KindBCombatState<55> {
public:
    static constexpr int IntroAnimation = 110;

protected:
    void OnEnter() override {
        Play(IntroAnimation);
        Stop();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, IntroAnimation)) Send(57);
    }
};

}  // namespace orvane
