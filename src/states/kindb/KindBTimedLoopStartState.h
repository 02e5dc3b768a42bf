#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 51: the start of the timed loop. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBTimedLoopStartState : public KindBStateOf<51> {};

}  // namespace orvane
