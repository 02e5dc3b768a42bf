#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 58: waiting for the control switch. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBSwitchWaitState : public KindBStateOf<58> {};

}  // namespace orvane
