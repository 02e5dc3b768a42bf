#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

#include <string>

namespace orvane {

// Kind-C action state of id 58: the wait for the switch target (wait animation 121; the idle pose
// with a target is shown at once). The release is dropped once requested, and while the target
// exists with its switch flag set, whatever its state; the signal releases also when the target is
// gone.
class KindCSwitchWaitState : public SwitchWaitStateOf<KindCStateOf<58>, 121, 121> {
public:
    static constexpr const char* SignalLogText = "SwitchWaitState: signal";

protected:
    float IdleTransition() const override { return 0.0f; }
    bool DropsRelease(const CharacterBase* target, bool released) const override {
        return released || (target && target->Flag13());
    }
    bool SignalReleasesWithoutTarget() const override { return true; }
    std::string SignalLog(bool, bool) const override { return SignalLogText; }
};

}  // namespace orvane
