#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-B action state of id 71: the reversal of the switch-in (animation 127, facing +x 129).
class KindBSwitchOutState : public SwitchOutStateOf<KindBStateOf<71>, 126, 128, 127, 129> {};

}  // namespace orvane
