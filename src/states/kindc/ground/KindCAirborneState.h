#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "states/kindc/KindCState.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 12: airborne after the take-off, with air control; lands (event 16) on
// the first update that finds the motor grounded.
class KindCAirborneState : public KindCStateOf<12> {
public:
    static constexpr int AirborneAnimation = 8;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Self())));
    }
    void OnEnter() override {
        Self().Animation().CrossFade(AirborneAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    void OnUpdate() override {
        RootMotionBridge& motor = Self().Motor();
        if (!motor.IsGrounded()) return;
        motor.UpdateHoldTimer(false);
        Send(16);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        KindCCharacter& owner = Self();
        owner.TryTurn(input);
        const float speed = owner.Params().AirMoveSpeed;
        owner.Motor().SetMoveInput(engine::Vector3(input.x * speed, 0.0f, input.y * speed));
    }
    void HandleCommand(int32_t command) override { Send(command); }
};

}  // namespace orvane
