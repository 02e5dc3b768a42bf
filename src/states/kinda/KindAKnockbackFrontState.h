#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 47.
class KindAKnockbackFrontState : public KindAStateOf<47> {};

}  // namespace orvane
