#pragma once

#include "states/kindc/ground/KindCJumpState.h"

namespace orvane {

// Kind-C action state of id 12 in the main table: KindCJumpState under its own type.
class KindCMainJumpState : public KindCJumpState {};

}  // namespace orvane
