#pragma once

#include "states/kindb/ground/KindBOverrideClipState.h"

namespace orvane {

// Kind-B action state of id 5: the override clip of the main table, the same behaviour as KindBOverrideClipState under the
// main table's transitions.
class KindBMainOverrideClipState : public KindBOverrideClipState {};

}  // namespace orvane
