#pragma once

#include "states/kinda/switch/KindASwitchReversalOf.h"

namespace orvane {

// Kind-A switch-out of the second pair (id 71, module flag B, held in place on the ground):
// reverses 130 into 131, then (or at once) into the held pose with 57.
class KindASecondSwitchOutState : public KindASwitchReversalOf<71, 130, 131, 60> {
protected:
    void CreateModules(Modules& modules) override { Parts::AddHeldModules(modules, Owner()); }
    int32_t LeaveAtOnceEvent() const override { return 57; }
    int32_t LeaveAfterReversalEvent() const override { return 57; }
};

}  // namespace orvane
