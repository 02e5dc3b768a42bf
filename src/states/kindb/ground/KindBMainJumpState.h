#pragma once

#include "states/kindb/ground/KindBJumpState.h"

namespace orvane {

// Kind-B action state of id 12: the take-off of the main table, the same behaviour as KindBJumpState under the
// main table's transitions.
class KindBMainJumpState : public KindBJumpState {};

}  // namespace orvane
