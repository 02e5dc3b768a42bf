#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A hold of pose D (pose 113): a hit of type 1 sends 75; it resolves any other hit.
class KindAPoseHoldDState : public KindAPoseHoldStateOf<113, 75, true> {};

}  // namespace orvane
