#include "states/kinda/ground/HeightGatedTurnState.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

bool HeightGatedTurnState::KeepsCommand(const KindACharacter& owner, int32_t command, int32_t animation) {
    // A command taken before the gate's animation plays is not taken back.
    if (!Parts::CurrentIs(owner, animation)) return true;
    if (command != 17 && command != 20) return true;
    if (Parts::Params(owner).AirCommandMinHeight >= owner.GetGroundDistance()) return false;
    return !Parts::Exhausted(owner);
}

void HeightGatedTurnState::HandleCommand(int32_t command) {
    if (KeepsCommand(Owner(), command, TurnAnimation)) SetBufferedCommand(command);
}

}  // namespace orvane
