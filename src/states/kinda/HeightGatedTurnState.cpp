/*
 * Decides which commands are buffered during a turn, holding 17 and 20 to a height and a stamina
 * test.
 */
#include "states/kinda/HeightGatedTurnState.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void HeightGatedTurnState::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    if (!Parts::CurrentIs(owner, TurnAnimation)) SetBufferedCommand(command);
    if (command != 17 && command != 20) {
        SetBufferedCommand(command);
        return;
    }
    // The limit itself is refused: with a minimum of 2, a distance of 2 stops here and 2.1 goes
    // on.
    if (Parts::Params(owner).AirCommandMinHeight >= owner.GetGroundDistance()) return;
    if (Parts::Exhausted(owner)) return;
    SetBufferedCommand(command);
}

}  // namespace orvane
