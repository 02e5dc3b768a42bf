#pragma once

#include "states/kinda/switch/KindASwitchInBase.h"

namespace orvane {

// Kind-A switch-in of the main pair (plays 126, continues from its switch-out's 127).
class KindAMainSwitchInState : public KindASwitchInBase {
public:
    int32_t SwitchOutAnimation() const override { return 127; }
    int32_t SwitchInAnimation() const override { return 126; }
};

}  // namespace orvane
