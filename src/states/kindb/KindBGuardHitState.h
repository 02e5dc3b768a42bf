#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 64: a hit taken in the guard. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBGuardHitState : public KindBStateOf<64> {};

}  // namespace orvane
