#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "states/kindc/KindCState.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 12: the take-off. Keeps the motor's jump hold running (on every update
// and every animator report) and hands over to the airborne state when animation 7 has played.
// Commands pass only once the hold is active and the body is off the ground.
class KindCJumpState : public KindCStateOf<12> {
public:
    static constexpr int TakeOffAnimation = 7;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Self())));
    }
    void OnEnter() override {
        Self().Animation().CrossFade(TakeOffAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    void OnUpdate() override { Self().Motor().UpdateHoldTimer(true); }
    void HandleMoveInput(const engine::Vector2& input) override { Self().TryTurn(input); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        RootMotionBridge& motor = Self().Motor();
        motor.UpdateHoldTimer(true);
        if (IsFinished(info) && motor.JumpButtonHeld() && IsAnimation(info, TakeOffAnimation)) Send(0);
    }
    void HandleCommand(int32_t command) override {
        const RootMotionBridge& motor = Self().Motor();
        if (motor.JumpButtonHeld() && !motor.IsGrounded()) Send(command);
    }
};

}  // namespace orvane
