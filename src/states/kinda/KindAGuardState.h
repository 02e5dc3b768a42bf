#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 64.
class KindAGuardState : public KindAStateOf<64> {};

}  // namespace orvane
