#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 42.
class KindAHitReactionFrontState : public KindAStateOf<42> {};

}  // namespace orvane
