#pragma once

#include "states/kinda/KindAState_ax43127.h"

namespace orvane {

// The turn out of the two jump states of the common table: while the turn animation (8) plays, it
// keeps an attack command (17, 20) only above the air-action height with the stamina not
// exhausted; every other command, and any command before the animation has started, is kept.
class HeightGatedTurnState : public KindAState_ax43127 {
public:
    static constexpr int32_t TurnAnimation = 8;

protected:
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
