#pragma once

#include "states/kinda/switch/KindADownSwitchInBaseState.h"

namespace orvane {

// Kind-A switch-in from the front (plays 132, continues from its switch-out's 133).
class KindADownSwitchInFrontState : public KindADownSwitchInBaseState {
public:
    int32_t SwitchInAnimation() const override { return 132; }
    int32_t SwitchOutAnimation() const override { return 133; }
};

}  // namespace orvane
