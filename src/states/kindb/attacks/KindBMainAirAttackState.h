#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 20: the air attack of the main-table jump (animation 43). It ends on
// the first update on the ground, with a footstep, by the landing event 41.
class KindBMainAirAttackState : public KindBCombatState<20> {
public:
    static constexpr int AttackAnimation = 43;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override { Play(AttackAnimation); }
    void OnUpdate() override {
        RootMotionBridge& motor = Kind().Motor();
        if (!motor.IsGrounded()) return;
        GroundSurfaceEffects::PlayFootstep(Kind().GroundEffects());
        Stop();
        motor.UpdateHoldTimer(false);
        Send(41);
    }
};

}  // namespace orvane
