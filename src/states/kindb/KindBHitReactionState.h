#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 42: the hit reaction on the ground. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBHitReactionState : public KindBStateOf<42> {};

}  // namespace orvane
