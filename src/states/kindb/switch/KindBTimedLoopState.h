#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-B action state of id 51: the timed loop (animation 105, facing +x 108).
class KindBTimedLoopState : public TimedLoopStateOf<KindBStateOf<51>, 105, 108> {};

}  // namespace orvane
