#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 51: the start of the timed loop.
class KindCTimedLoopStartState : public KindCStateOf<51> {};

}  // namespace orvane
