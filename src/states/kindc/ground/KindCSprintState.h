/*
 * The input handler stores a velocity and the update spends it, while a module created with the
 * state handles the stamina cost. Sprinting goes on only while the flag is set, the velocity is
 * not zero and the stamina gate is closed. The first update that misses one of these sends event
 * 1, with no grace time.
 */
#pragma once

#include "character/modules/ResourceCostModule.h"
#include "character/modules/StateFlagAModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kindc/KindCState.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 61: the sprint of the second table, on stamina. Pressing against the
// facing turns the body at once and the sprint goes on.
class KindCSprintState : public KindCStateOf<61> {
public:
    static constexpr int SprintAnimation = 5;
    static constexpr int SprintAttackAnimation = 38;
    static constexpr float PlayerFactor = 1.35f;
    static constexpr float FixedFactorZ = 0.9f;
    static constexpr float SpeedScale = 0.18f;

    const engine::Vector3& Velocity() const { return velocity_; }

protected:
    void CreateModules(Modules& modules) override {
        KindCCharacter& owner = Self();
        modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&owner)));
        // The cost per frame is read from the parameter record here, when the module is built.
        modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&owner.Status()),
                                                               engine::Ref<StateFlagTimer>(&owner.StaminaRegen()),
                                                               owner.Params().SprintCostPerFrame, true));
    }
    void OnEnter() override {
        velocity_ = engine::Vector3::zero();
        Self().Animation().CrossFade(SprintAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        KindCCharacter& owner = Self();
        // Default for scripts and for characters not on the player side: x is taken unscaled and z
        // is slightly slower, so input (1, 1) gives (1, 0, 0.9).
        engine::Vector3 velocity(input.x, 0.0f, input.y * FixedFactorZ);
        if (!EventPlayback::IsPlaying() && IsPlayer()) {
            const CharacterParams& params = owner.Params();
            // Builds on the run speeds of the record: with a RunSpeedX of 2, full input along x
            // gives 2 * 1.35 = 2.7.
            velocity = engine::Vector3(input.x * params.RunSpeedX * PlayerFactor, 0.0f,
                                       input.y * params.RunSpeedZ * PlayerFactor);
        }
        // The result of the turn is not used, so turning neither stops the sprint nor changes the
        // velocity stored next.
        owner.TryTurn(input);
        velocity_ = velocity;
    }
    void OnUpdate() override {
        KindCCharacter& owner = Self();
        if (owner.Flag16() && !IsZero(velocity_) && !owner.StaminaGate()) {
            SetSpeedFrom(velocity_, SpeedScale);
            owner.Motor().SetMoveInput(velocity_);
            return;
        }
        // The motor gets the stored velocity on the way out too: zero if the input stopped,
        // otherwise the last sprint velocity.
        owner.Motor().SetMoveInput(velocity_);
        Send(1);
    }
    void HandleCommand(int32_t command) override {
        const engine::AnimatorStateInfo info = CurrentAnimation();
        // Same rule as in the walk, but for the sprint attack's animation.
        if (IsAnimation(info, SprintAttackAnimation) && IsFinished(info) && (command == 17 || command == 20)) return;
        Send(command);
    }

private:
    engine::Vector3 velocity_;
};

}  // namespace orvane
