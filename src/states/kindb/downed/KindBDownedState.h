#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 77: lying downed, shown 1 s into animation 142 (facing +x) or 136 at
// once, and shown again whenever the animator plays anything else.
class KindBDownedState : public DownedStateOf<KindBStateOf<77>> {
public:
    static constexpr int AnimationNegativeX = 136;
    static constexpr int AnimationPositiveX = 142;

protected:
    void OnEnter() override {
        DownedStateOf::OnEnter();
        ShowPose();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsEither(info, AnimationPositiveX, AnimationNegativeX)) ShowPose();
    }

private:
    void ShowPose() const {
        Kind().Animation().CrossFade(Side(AnimationNegativeX, AnimationPositiveX), 0.0f, PoseOffset);
    }
};

}  // namespace orvane
