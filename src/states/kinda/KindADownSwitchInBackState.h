#pragma once

#include "states/kinda/KindADownSwitchInBaseState.h"

namespace orvane {

// Kind-A action state of id 60.
class KindADownSwitchInBackState : public KindADownSwitchInBaseState {};

}  // namespace orvane
