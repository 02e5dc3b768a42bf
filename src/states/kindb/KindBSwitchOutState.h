#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 71: the switch-out of the control switch. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBSwitchOutState : public KindBStateOf<71> {};

}  // namespace orvane
