#pragma once

#include "states/kinda/KindADownSwitchInBaseState.h"

namespace orvane {

// Kind-A action state of id 60.
class KindADownSwitchInFrontState : public KindADownSwitchInBaseState {};

}  // namespace orvane
