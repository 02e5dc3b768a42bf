/*
 * The input handler picks the gait, turns the character and stores a velocity; the update then
 * passes that velocity to the motor or leaves by event 61 or 0. The walking flag ties the two
 * together, since it selects both the speed factors and the scale used for the animation speed. It
 * has to agree with the animation last requested, so the two are changed together.
 */
#pragma once

#include "character/modules/StateFlagAModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kindc/KindCState.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 1: walking and running in the second table. A player-side character
// runs (animation 5, run factors) from a squared input length of 0.5 and walks (animation 3, walk
// factors) below it; others, and everyone during an event script, move at the fixed factors.
class KindCSecondMoveState : public KindCStateOf<1> {
public:
    static constexpr int WalkAnimation = 3;
    static constexpr int RunAnimation = 5;
    static constexpr int GroundAttackAnimation = 35;
    // Compared with x*x + y*y, which saves a square root; the matching input length is about 0.71.
    static constexpr float RunFromSquaredInput = 0.5f;
    static constexpr float FixedFactorX = 0.3f;
    static constexpr float FixedFactorZ = 0.4f;
    static constexpr float WalkSpeedScale = 0.58f;
    static constexpr float RunSpeedScale = 0.18f;

    const engine::Vector3& Velocity() const { return velocity_; }
    bool Walking() const { return walking_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&Self())));
    }
    void OnEnter() override {
        Self().StartRegeneration();
        velocity_ = engine::Vector3::zero();
        Self().Animation().CrossFade(WalkAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        // Matches the walk animation just requested. If a run had left this false, strong input
        // would move at run speed without ever requesting the run animation.
        walking_ = true;
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        KindCCharacter& owner = Self();
        engine::Vector3 velocity(input.x * FixedFactorX, 0.0f, input.y * FixedFactorZ);
        if (!EventPlayback::IsPlaying() && IsPlayer()) {
            const float squared = input.x * input.x + input.y * input.y;
            // The flag in both conditions limits the cross-fade to a change of gait, so steady
            // input does not restart the animation. Input (0.6, 0.3) gives 0.45 and walks; (0.6,
            // 0.4) gives 0.52 and runs.
            if (squared < RunFromSquaredInput && !walking_) {
                owner.Animation().CrossFade(WalkAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
                walking_ = true;
            } else if (squared >= RunFromSquaredInput && walking_) {
                owner.Animation().CrossFade(RunAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
                walking_ = false;
            }
            const CharacterParams& params = owner.Params();
            // Read after the gait switch, so the input that changes the gait already moves at the
            // new factors.
            velocity = walking_ ? engine::Vector3(input.x * params.WalkSpeedX, 0.0f, input.y * params.WalkSpeedZ)
                                : engine::Vector3(input.x * params.RunSpeedX, 0.0f, input.y * params.RunSpeedZ);
        }
        owner.TryTurn(input);
        velocity_ = velocity;
    }
    void OnUpdate() override {
        KindCCharacter& owner = Self();
        if (!IsZero(velocity_) && !owner.StaminaGate()) {
            if (owner.Flag16()) {
                Send(61);
                return;
            }
            // The flag keeps its last value while a script plays, so a script that begins during a
            // run keeps the run scale with the fixed factors.
            SetSpeedFrom(velocity_, walking_ ? WalkSpeedScale : RunSpeedScale);
            owner.Motor().SetMoveInput(velocity_);
            return;
        }
        Send(0);
    }
    void HandleCommand(int32_t command) override {
        const engine::AnimatorStateInfo info = CurrentAnimation();
        // While the finished attack animation is still the current one, commands 17 and 20 are
        // dropped; others pass.
        if (IsAnimation(info, GroundAttackAnimation) && IsFinished(info) && (command == 17 || command == 20)) return;
        Send(command);
    }

private:
    engine::Vector3 velocity_;
    bool walking_ = false;
};

}  // namespace orvane
