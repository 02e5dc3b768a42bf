#pragma once

#include "states/kinda/switch/KindASwitchReversalOf.h"

namespace orvane {

// Kind-A switch-out of the main pair (id 71, module flag B, held in place on the ground): reverses
// 126 into 127. Without the release flag it leaves into the unlinked pose (59); with it, at once
// into the timed loop (0), and after the reversal with 57 in the mode (which its table does not
// list: it then stays) or 0.
class KindAMainSwitchOutState : public KindASwitchReversalOf<71, 126, 127, 60> {
protected:
    void CreateModules(Modules& modules) override { Parts::AddHeldModules(modules, Owner()); }
    int32_t LeaveAtOnceEvent() const override { return Owner().Flag24() ? 0 : 59; }
    int32_t LeaveAfterReversalEvent() const override {
        if (!Owner().Flag24()) return 59;
        return Owner().StanceMode() ? 57 : 0;
    }
};

}  // namespace orvane
