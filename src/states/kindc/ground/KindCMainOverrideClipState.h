#pragma once

#include "states/kindc/ground/KindCOverrideClipState.h"

namespace orvane {

// Kind-C action state of id 5 in the main table: KindCOverrideClipState under its own type.
class KindCMainOverrideClipState : public KindCOverrideClipState {};

}  // namespace orvane
