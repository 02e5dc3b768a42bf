#pragma once

#include "character/modules/StateFlagAModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 1: walking and running of the second table. A player-side character
// walks below a squared input of 0.5 and runs from it; during an event script, and for any other
// character, fixed factors apply. Sprint input leads into the sprint; no velocity, or exhausted
// stamina, back to the idle.
class KindBSecondMoveState : public KindBStateOf<1> {
public:
    static constexpr int WalkAnimation = 3;
    static constexpr int RunAnimation = 5;
    // The ground attack's animation: 17 and 20 are dropped once it has played through.
    static constexpr int GroundAttackAnimation = 35;
    static constexpr float RunThreshold = 0.5f;
    // The speed factors during an event script and for a character without the player tag.
    static constexpr float FixedFactorX = 0.3f;
    static constexpr float FixedFactorZ = 0.4f;
    static constexpr float WalkSpeedScale = 0.6f;
    static constexpr float RunSpeedScale = 0.125f;

    const engine::Vector3& Velocity() const { return velocity_; }
    bool Walking() const { return walking_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&Kind())));
    }
    void OnEnter() override {
        StartRegeneration();
        velocity_ = engine::Vector3::zero();
        Play(WalkAnimation);
        walking_ = true;
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        engine::Vector3 velocity;
        if (EventPlayback::IsPlaying() || !Kind().IsPlayerSide()) {
            velocity = engine::Vector3(input.x * FixedFactorX, 0.0f, input.y * FixedFactorZ);
        } else {
            const float magnitude = input.x * input.x + input.y * input.y;
            if (magnitude < RunThreshold && !walking_) {
                Play(WalkAnimation);
                walking_ = true;
            } else if (magnitude >= RunThreshold && walking_) {
                Play(RunAnimation);
                walking_ = false;
            }
            const CharacterParams& params = Kind().Params();
            velocity = walking_ ? engine::Vector3(input.x * params.WalkSpeedX, 0.0f, input.y * params.WalkSpeedZ)
                                : engine::Vector3(input.x * params.RunSpeedX, 0.0f, input.y * params.RunSpeedZ);
        }
        Kind().TryTurn(input);
        velocity_ = velocity;
    }
    void OnUpdate() override {
        if (IsZero(velocity_) || Exhausted()) {
            Send(0);
            return;
        }
        if (Kind().Flag16()) {
            Send(61);
            return;
        }
        SetMoveSpeedParameter(velocity_, walking_ ? WalkSpeedScale : RunSpeedScale);
        Kind().Motor().SetMoveInput(velocity_);
    }
    void HandleCommand(int32_t command) override {
        if ((command == 17 || command == 20) && IsFinished(CurrentAnimation(), GroundAttackAnimation)) return;
        Send(command);
    }

private:
    engine::Vector3 velocity_;
    bool walking_ = true;
};

}  // namespace orvane
