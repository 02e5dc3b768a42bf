#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-C action state of id 71: the reversal of the switch-in (animation 127).
class KindCSwitchOutState : public SwitchOutStateOf<KindCStateOf<71>, 126, 126, 127, 127> {};

}  // namespace orvane
