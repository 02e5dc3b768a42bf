#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 1: moving in the main table, at the main move speeds (fixed factors
// during an event script). Sprint input leads into the main sprint; no velocity, or exhausted
// stamina, back to the main idle.
class KindBMainMoveState : public KindBStateOf<1> {
public:
    static constexpr int MoveAnimation = 30;
    static constexpr float ScriptFactorX = 0.3f;
    static constexpr float ScriptFactorZ = 0.4f;
    static constexpr float SpeedScale = 0.6f;

    const engine::Vector3& Velocity() const { return velocity_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Kind())));
    }
    void OnEnter() override {
        velocity_ = engine::Vector3::zero();
        Play(MoveAnimation);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        const CharacterParams& params = Kind().Params();
        bool turned = false;
        velocity_ = MainMoveVelocity(input, ScriptFactorX, ScriptFactorZ, params.MainMoveSpeedX, params.MainMoveSpeedZ,
                                     turned);
    }
    void OnUpdate() override {
        const bool moving = !IsZero(velocity_);
        if (moving && Kind().Flag16() && !Exhausted()) {
            Send(61);
            return;
        }
        if (moving && !Exhausted()) {
            SetMoveSpeedParameter(velocity_, SpeedScale);
            Kind().Motor().SetMoveInput(velocity_);
            return;
        }
        Send(0);
    }
    void HandleCommand(int32_t command) override {
        if (command == 13 && IsZero(velocity_)) return;
        Send(command);
    }

private:
    engine::Vector3 velocity_;
};

}  // namespace orvane
