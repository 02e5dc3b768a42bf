#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 46: the loop of the hold reaction. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBHoldReactionLoopState : public KindBStateOf<46> {};

}  // namespace orvane
