#pragma once

#include "states/kinda/attacks/KindARestPhaseState.h"

namespace orvane {

// Kind A: the end of the rest (animation 100), then 0 once it has finished.
class ActionState46_01 : public KindARestPhaseState<100> {
protected:
    void OnEnter() override { StartPhase(); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (KindAGroundParts::Finished(info, EntryIndex)) Send(0);
    }
};

}  // namespace orvane
