#pragma once

#include "states/kinda/switch/KindADownSwitchInBaseState.h"

namespace orvane {

// Kind-A switch-in from the back (plays 134, continues from its switch-out's 135).
class KindADownSwitchInBackState : public KindADownSwitchInBaseState {
public:
    int32_t SwitchInAnimation() const override { return 134; }
    int32_t SwitchOutAnimation() const override { return 135; }
};

}  // namespace orvane
