#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 51: the end of the timed loop.
class KindCTimedLoopEndState : public KindCStateOf<51> {};

}  // namespace orvane
