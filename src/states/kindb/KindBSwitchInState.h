#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 60: the switch-in of the control switch. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBSwitchInState : public KindBStateOf<60> {};

}  // namespace orvane
