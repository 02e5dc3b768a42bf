#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 13: the dodge. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBDodgeState : public KindBStateOf<13> {};

}  // namespace orvane
