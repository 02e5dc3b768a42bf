#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 77.
class KindADownedFrontState : public KindAStateOf<77> {};

}  // namespace orvane
