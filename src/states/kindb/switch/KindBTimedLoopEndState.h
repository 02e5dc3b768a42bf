#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-B action state of id 51: the end of the timed loop (animation 106, facing +x 109).
class KindBTimedLoopEndState : public TimedLoopEndStateOf<KindBStateOf<51>, 106, 109> {};

}  // namespace orvane
