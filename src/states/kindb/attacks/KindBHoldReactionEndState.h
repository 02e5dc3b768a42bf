#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HoldReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 46: the end of the hold reaction.
class KindBHoldReactionEndState : public HoldReactionEndStateOf<KindBStateOf<46>> {};

}  // namespace orvane
