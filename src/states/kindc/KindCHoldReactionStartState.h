#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 46: the start of the hold reaction.
class KindCHoldReactionStartState : public KindCStateOf<46> {};

}  // namespace orvane
