#pragma once

#include "states/kindb/ground/KindBLandState.h"

namespace orvane {

// Kind-B action state of id 16: the landing of the main table, the same behaviour as KindBLandState under the
// main table's transitions.
class KindBMainLandState : public KindBLandState {};

}  // namespace orvane
