#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 51.
class KindATimedLoopStartState : public KindAStateOf<51> {};

}  // namespace orvane
