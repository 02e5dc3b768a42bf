#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A hold of pose A (pose 116): a hit of type 1 sends 73; it ignores any other hit.
class KindAPoseHoldAState : public KindAPoseHoldStateOf<116, 73, false> {};

}  // namespace orvane
