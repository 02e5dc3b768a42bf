#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 64: the guard. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBGuardState : public KindBStateOf<64> {};

}  // namespace orvane
