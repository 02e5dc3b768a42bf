#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 9: from the main idle into the second idle; leaves the main mode and
// ends when animation 29 has played once.
class KindBToSecondModeState : public KindBStateOf<9> {
public:
    static constexpr int SwitchAnimation = 29;

protected:
    void OnEnter() override {
        Kind().SetStanceMode(false);
        Play(SwitchAnimation);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, SwitchAnimation)) Send(0);
    }
};

}  // namespace orvane
