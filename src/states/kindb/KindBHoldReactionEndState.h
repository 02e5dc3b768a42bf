#pragma once

#include "states/kindb/KindBHoldReactionStartState.h"

namespace orvane {

// Kind-B action state of id 46: the end of the hold reaction (animation 100), then the idle.
class KindBHoldReactionEndState : public KindBHoldReactionPhase {
public:
    static constexpr int EndAnimation = 100;

protected:
    void OnEnter() override { Begin(EndAnimation); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, EndAnimation)) Send(0);
    }
};

}  // namespace orvane
