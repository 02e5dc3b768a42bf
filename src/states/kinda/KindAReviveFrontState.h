#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 78.
class KindAReviveFrontState : public KindAStateOf<78> {};

}  // namespace orvane
