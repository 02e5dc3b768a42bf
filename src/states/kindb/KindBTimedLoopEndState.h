#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 51: the end of the timed loop. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBTimedLoopEndState : public KindBStateOf<51> {};

}  // namespace orvane
