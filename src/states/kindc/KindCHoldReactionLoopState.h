#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 46: the loop of the hold reaction.
class KindCHoldReactionLoopState : public KindCStateOf<46> {};

}  // namespace orvane
