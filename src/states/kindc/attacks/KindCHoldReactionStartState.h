#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HoldReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 46: the start of the hold reaction.
class KindCHoldReactionStartState : public HoldReactionStartStateOf<KindCStateOf<46>> {};

}  // namespace orvane
