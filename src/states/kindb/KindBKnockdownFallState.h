#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 52: the fall into the knockdown. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBKnockdownFallState : public KindBStateOf<52> {};

}  // namespace orvane
