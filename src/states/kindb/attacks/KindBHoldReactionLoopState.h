#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HoldReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 46: the loop of the hold reaction.
class KindBHoldReactionLoopState : public HoldReactionLoopStateOf<KindBStateOf<46>> {};

}  // namespace orvane
