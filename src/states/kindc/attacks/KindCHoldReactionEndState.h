#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HoldReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 46: the end of the hold reaction.
class KindCHoldReactionEndState : public HoldReactionEndStateOf<KindCStateOf<46>> {};

}  // namespace orvane
