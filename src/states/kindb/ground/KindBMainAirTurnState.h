#pragma once

#include "states/kindb/ground/KindBTurnState.h"

namespace orvane {

// Kind-B action state of id 15: the turn in the air of the main table, the same behaviour as KindBTurnState under the
// main table's transitions.
class KindBMainAirTurnState : public KindBTurnState {};

}  // namespace orvane
