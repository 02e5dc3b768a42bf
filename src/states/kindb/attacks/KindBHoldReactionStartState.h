#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HoldReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 46: the start of the hold reaction.
class KindBHoldReactionStartState : public HoldReactionStartStateOf<KindBStateOf<46>> {};

}  // namespace orvane
