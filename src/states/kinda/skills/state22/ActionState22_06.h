#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 17: the state-22 skill action that leaps at the battle's player unit. It charges the special
// gauge cost, shows outline profile 5 and keeps the animator's root motion on; on the animation's
// leap signal it jumps up at 30 with the horizontal offset to the unit, never backwards along x.
class ActionState22_06 : public KindASkillState<22, SkillForm{.Entry = 60, .Gauge = SkillGauge::Special, .EntryProfile = 5}> {
public:
    static constexpr float LeapUpSpeed = 30.0f;
    static constexpr float UngroundedSeconds = 0.2f;

    // The leap (raised by either signal of the animation).
    void Leap();

protected:
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override { Leap(); }
    void OnRelayTick2() override { Leap(); }
};

}  // namespace orvane
