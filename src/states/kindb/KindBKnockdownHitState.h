#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 51: a hit taken while lying knocked down. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBKnockdownHitState : public KindBStateOf<51> {};

}  // namespace orvane
