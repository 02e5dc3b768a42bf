#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HoldReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 46: the loop of the hold reaction.
class KindCHoldReactionLoopState : public HoldReactionLoopStateOf<KindCStateOf<46>> {};

}  // namespace orvane
