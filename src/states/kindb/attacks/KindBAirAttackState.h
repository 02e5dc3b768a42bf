#pragma once

#include "character/hits/AttackHitModule.h"
#include "states/kindb/KindBStateOf.h"

#include <string>
#include <vector>

namespace orvane {

// Kind-B action state of id 63: the air attack. Its hit windows are those of animation 40; it ends
// on touching the ground (with a footstep), not with its animation. Air control without turning.
class KindBAirAttackState : public KindBStateOf<63> {
public:
    static constexpr int AttackAnimation = 40;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&Kind()),
                                                            static_cast<float>(Kind().Params().Level),
                                                            std::vector<std::string>{AnimationStateNames::GetName(AttackAnimation)}));
    }
    void OnEnter() override { Play(AttackAnimation); }
    void OnUpdate() override {
        RootMotionBridge& motor = Kind().Motor();
        if (!motor.IsGrounded()) return;
        GroundSurfaceEffects::PlayFootstep(Kind().GroundEffects());
        Stop();
        motor.UpdateHoldTimer(false);
        Send(16);
    }
    void HandleMoveInput(const engine::Vector2& input) override { AirControl(input); }
};

}  // namespace orvane
