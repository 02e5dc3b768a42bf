#pragma once

#include "states/kinda/ground/KindAState_ax43127.h"

namespace orvane {

// The turn out of the two jump states of the common table: while the turn animation (8) plays, it
// keeps an attack command (17, 20) only above the air-action height with the stamina not
// exhausted; every other command, and any command before the animation has started, is kept.
class HeightGatedTurnState : public KindAState_ax43127 {
public:
    static constexpr int32_t TurnAnimation = 8;

    // The air turns' rule: whether the command is kept by a turn whose gate opens while the animation
    // of the index is the layer-0 state.
    static bool KeepsCommand(const KindACharacter& owner, int32_t command, int32_t animation);

protected:
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
