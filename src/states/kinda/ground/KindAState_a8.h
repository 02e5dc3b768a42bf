#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 12, the airborne fall: steers at the air speed, refuses the attack
// commands 17 and 20 at or below the air-action height (also with no ground below), and on the first
// grounded update ends the hold and lands with event 16.
class KindAState_a8 : public KindAStateOf<12> {
public:
    static constexpr int32_t AirborneAnimation = 8;

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
