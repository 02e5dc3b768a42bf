#pragma once

#include "character/modules/ResourceCostModule.h"
#include "character/modules/StateFlagAModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 61: the sprint of the second table. Takes stamina on entry and while it
// runs; without sprint input, velocity or stamina it falls back to the move state.
class KindBSprintState : public KindBStateOf<61> {
public:
    static constexpr int SprintAnimation = 5;
    // The sprint leap attack's animation: 17 and 20 are dropped once it has played through.
    static constexpr int LeapAttackAnimation = 38;
    static constexpr float FixedFactorZ = 0.9f;
    static constexpr float PlayerFactor = 1.35f;
    static constexpr float SpeedScale = 0.125f;

    const engine::Vector3& Velocity() const { return velocity_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&Kind())));
        modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&Kind().Status()),
                                                               engine::Ref<StateFlagTimer>(Kind().StaminaRegen()),
                                                               Kind().Params().SprintCostPerFrame, true));
    }
    void OnEnter() override {
        velocity_ = engine::Vector3::zero();
        Play(SprintAnimation);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        engine::Vector3 velocity;
        if (EventPlayback::IsPlaying() || !Kind().IsPlayerSide()) {
            velocity = engine::Vector3(input.x, 0.0f, input.y * FixedFactorZ);
        } else {
            const CharacterParams& params = Kind().Params();
            velocity = engine::Vector3(input.x * params.RunSpeedX * PlayerFactor, 0.0f,
                                       input.y * params.RunSpeedZ * PlayerFactor);
        }
        Kind().TryTurn(input);
        velocity_ = velocity;
    }
    void OnUpdate() override {
        if (Kind().Flag16() && !IsZero(velocity_) && !Exhausted()) {
            SetMoveSpeedParameter(velocity_, SpeedScale);
            Kind().Motor().SetMoveInput(velocity_);
            return;
        }
        Kind().Motor().SetMoveInput(velocity_);
        Send(1);
    }
    void HandleCommand(int32_t command) override {
        if ((command == 17 || command == 20) && IsFinished(CurrentAnimation(), LeapAttackAnimation)) return;
        Send(command);
    }

private:
    engine::Vector3 velocity_;
};

}  // namespace orvane
