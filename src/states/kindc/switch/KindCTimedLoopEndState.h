#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-C action state of id 51: the end of the timed loop (animation 106).
class KindCTimedLoopEndState : public TimedLoopEndStateOf<KindCStateOf<51>, 106, 106> {};

}  // namespace orvane
