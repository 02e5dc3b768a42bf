#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 9: from the second idle (or the second move) into the main idle;
// enters the main mode and ends when animation 27 has played once.
class KindBToMainModeState : public KindBStateOf<9> {
public:
    static constexpr int SwitchAnimation = 27;

protected:
    void OnEnter() override {
        Kind().SetStanceMode(true);
        Play(SwitchAnimation);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, SwitchAnimation)) Send(0);
    }
};

}  // namespace orvane
