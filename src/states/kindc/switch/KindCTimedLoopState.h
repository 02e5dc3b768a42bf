#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-C action state of id 51: the timed loop (animation 105); animation signal 1 restarts the loop
// time.
class KindCTimedLoopState : public TimedLoopStateOf<KindCStateOf<51>, 105, 105> {
protected:
    void OnRelayTick1() override { RestartLoopTime(); }
};

}  // namespace orvane
