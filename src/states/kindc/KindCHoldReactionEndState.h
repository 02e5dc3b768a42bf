#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 46: the end of the hold reaction.
class KindCHoldReactionEndState : public KindCStateOf<46> {};

}  // namespace orvane
