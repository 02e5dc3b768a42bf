#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 52: falling into a knockdown.
class KindCKnockdownFallState : public KindCStateOf<52> {};

}  // namespace orvane
