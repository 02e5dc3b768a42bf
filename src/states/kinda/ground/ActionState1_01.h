#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector3.h"

namespace orvane {

// Kind-A walking (id 1, animation 30): turns move input into a velocity at the walk speeds, sends
// 61 while the sprint button is held and 0 once the velocity is gone or the stamina is exhausted.
class ActionState1_01 : public KindAStateOf<1> {
public:
    static constexpr int32_t WalkAnimation = 30;
    static constexpr float CrossFadeTime = 0.1f;
    // The factors while an event script plays or for a character off the player side.
    static constexpr float ScriptedFactorX = 0.3f;
    static constexpr float ScriptedFactorZ = 0.4f;
    static constexpr float SpeedParameterScale = 0.6f;

    const engine::Vector3& MoveVelocity() const { return moveVelocity_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;

private:
    engine::Vector3 moveVelocity_;
    bool isPlayer_ = false;
};

}  // namespace orvane
