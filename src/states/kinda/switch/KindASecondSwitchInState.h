#pragma once

#include "states/kinda/switch/KindASwitchInBase.h"

namespace orvane {

// Kind-A switch-in of the second pair (plays 130, continues from its switch-out's 131).
class KindASecondSwitchInState : public KindASwitchInBase {
public:
    int32_t SwitchOutAnimation() const override { return 131; }
    int32_t SwitchInAnimation() const override { return 130; }
};

}  // namespace orvane
