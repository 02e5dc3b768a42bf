#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 51: the timed loop.
class KindCTimedLoopState : public KindCStateOf<51> {};

}  // namespace orvane
