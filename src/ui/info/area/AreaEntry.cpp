/*
 * Compares area entries by one scene name, chosen by the day phase at each call.
 */
#include "ui/info/area/AreaEntry.h"

#include "foundation/state/GameState.h"

namespace orvane {

bool AreaEntryComparer::Equals(const AreaEntry& x, const AreaEntry& y) const {
    return GameState::DayPhase != 0 ? x.nameA == y.nameA : x.nameB == y.nameB;
}

}  // namespace orvane
