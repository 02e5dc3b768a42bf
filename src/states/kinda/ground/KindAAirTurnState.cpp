/*
 * Puts the turn's commands through the keep rule shared with HeightGatedTurnState, measured
 * against its own animation.
 */
#include "states/kinda/ground/KindAAirTurnState.h"

#include "states/kinda/ground/HeightGatedTurnState.h"

namespace orvane {

void KindAAirTurnState::HandleCommand(int32_t command) {
    if (HeightGatedTurnState::KeepsCommand(Owner(), command, AirAnimation)) SetBufferedCommand(command);
}

}  // namespace orvane
