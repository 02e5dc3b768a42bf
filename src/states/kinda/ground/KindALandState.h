#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A landing of id 16 of the per-kind table: a footstep, animation 34, the hold ended and the
// motor stopped; back to idle when the animation ends.
class KindALandState : public KindAStateOf<16> {
public:
    static constexpr int32_t LandAnimation = 34;

protected:
    void OnEnter() override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
