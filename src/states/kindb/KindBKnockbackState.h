#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 47: the knock-back and launch reactions. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBKnockbackState : public KindBStateOf<47> {};

}  // namespace orvane
