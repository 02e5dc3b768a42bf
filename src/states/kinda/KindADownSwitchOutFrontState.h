#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 71.
class KindADownSwitchOutFrontState : public KindAStateOf<71> {};

}  // namespace orvane
