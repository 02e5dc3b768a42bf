/*
 * Buffers a command in the air turn only if the KeepsCommand test of HeightGatedTurnState accepts
 * it.
 */
#include "states/kinda/KindAAirTurnState.h"

#include "states/kinda/HeightGatedTurnState.h"

namespace orvane {

void KindAAirTurnState::HandleCommand(int32_t command) {
    if (HeightGatedTurnState::KeepsCommand(Owner(), command, AirAnimation)) SetBufferedCommand(command);
}

}  // namespace orvane
