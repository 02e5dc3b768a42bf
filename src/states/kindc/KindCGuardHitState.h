#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 64: a hit taken on the guard.
class KindCGuardHitState : public KindCStateOf<64> {};

}  // namespace orvane
