#pragma once

#include "states/kindb/KindBCollapseState.h"

namespace orvane {

// Kind-B action state of id 72: the collapse from the air, a knock-back or lying (animation 151
// facing +x, else 148); then the downed pose.
class KindBAirCollapseState : public KindBCollapseBase<72> {
public:
    static constexpr int AnimationNegativeX = 148;
    static constexpr int AnimationPositiveX = 151;

protected:
    void OnEnter() override { Collapse(AnimationNegativeX, AnimationPositiveX); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, AnimationNegativeX) || IsFinished(info, AnimationPositiveX)) Send(0);
    }
};

}  // namespace orvane
