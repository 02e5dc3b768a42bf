#pragma once

#include "states/kinda/switch/KindASwitchReversalOf.h"

namespace orvane {

// Kind-A switch-out back onto the front (reverses 132 into 133).
class KindADownSwitchOutFrontState : public KindADownSwitchOutOf<132, 133> {};

}  // namespace orvane
