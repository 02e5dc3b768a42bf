#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 42: a hit during the main jump (animation 67, no turn); flies until
// grounded, then the knockdown; command 13 near the ground recovers.
class KindCAirHitState : public AirborneReactionOf<KindCStateOf<42>> {
public:
    static constexpr int HitAnimation = 67;

protected:
    void OnEnter() override {
        ResetFlags();
        Stop();
        Play(HitAnimation);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (UpdateAirborne(info, HitAnimation, HitAnimation)) Self().Motor().UpdateHoldTimer(false);
    }
};

}  // namespace orvane
