#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 42: a hit taken in the air. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBAirHitState : public KindBStateOf<42> {};

}  // namespace orvane
