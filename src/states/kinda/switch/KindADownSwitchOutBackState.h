#pragma once

#include "states/kinda/switch/KindASwitchReversalOf.h"

namespace orvane {

// Kind-A switch-out back onto the back (reverses 134 into 135).
class KindADownSwitchOutBackState : public KindADownSwitchOutOf<134, 135> {};

}  // namespace orvane
