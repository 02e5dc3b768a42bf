#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 12 of the common table, the take-off: keeps the motor's hold timer
// running while its animation plays, turns but does not steer, forwards commands only once the hold
// flag is set (from its first update) and hands over to the airborne state when the animation ends.
class KindAJumpTakeoffState : public KindAStateOf<12> {
public:
    static constexpr int32_t TakeoffAnimation = 7;

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
