#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 58: the other switch-out (in no table). Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBSwitchOutAltState : public KindBStateOf<58> {};

}  // namespace orvane
