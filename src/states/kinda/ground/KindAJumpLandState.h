#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 16 of the common table, the landing: a footstep, the landing animation,
// the hold ended and the motor stopped; back to idle when the animation ends, or to the move state at
// once on move input.
class KindAJumpLandState : public KindAStateOf<16> {
public:
    static constexpr int32_t LandAnimation = 9;

protected:
    void OnEnter() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
