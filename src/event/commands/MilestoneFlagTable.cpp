/*
 * Fills the flag groups in a fixed order, where the last place matters because LastGroup returns
 * whichever group stands there.
 */
#include "event/commands/MilestoneFlagTable.h"

namespace orvane {

MilestoneFlagTable::MilestoneFlagTable()
    : groups_{{{"Milestone01"},
               {"Milestone02"},
               {"Milestone03"},
               {"Milestone04A", "Milestone04B"},
               {"Milestone05A", "Milestone05B"},
               {"Milestone06A", "Milestone06B"},
               {"Milestone07"},
               {"Milestone08"},
               {"Milestone09A", "Milestone09B"}}} {}

}  // namespace orvane
