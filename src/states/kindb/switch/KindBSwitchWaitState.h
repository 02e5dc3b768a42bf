#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

#include <string>

namespace orvane {

// Kind-B action state of id 58: the wait for the switch target (wait animation 121, facing +x
// 124). The release is dropped while the target is switching in one of its quiet states, and once
// released with the target gone.
class KindBSwitchWaitState : public SwitchWaitStateOf<KindBStateOf<58>, 121, 124> {
public:
    static constexpr const char* SignalLogFormat = "SwitchWaitState: signal (target at entry {0}, release {1})";

protected:
    float IdleTransition() const override { return CharacterAnimation::DefaultTransitionRequest; }
    bool DropsRelease(const CharacterBase* target, bool released) const override {
        if (target) return !released && target->Flag13() && InQuietState(*target);
        return released;
    }
    bool SignalReleasesWithoutTarget() const override { return false; }
    std::string SignalLog(bool targetAtEntry, bool released) const override {
        return fmt::format(fmt::runtime(SignalLogFormat), targetAtEntry, released);
    }
};

}  // namespace orvane
