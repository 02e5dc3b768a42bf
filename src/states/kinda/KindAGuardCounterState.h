#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 64.
class KindAGuardCounterState : public KindAStateOf<64> {};

}  // namespace orvane
