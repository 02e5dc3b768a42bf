#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A hold of pose B (pose 117): a hit of type 1 sends 75; it ignores any other hit.
class KindAPoseHoldBState : public KindAPoseHoldStateOf<117, 75, false> {};

}  // namespace orvane
