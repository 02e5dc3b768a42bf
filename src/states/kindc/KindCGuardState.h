#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 64: the guard.
class KindCGuardState : public KindCStateOf<64> {};

}  // namespace orvane
