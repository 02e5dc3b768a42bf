#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector3.h"

namespace orvane {

// Kind-A sprinting (id 61, animation 65): charges the stamina every frame, moves at the run speeds
// while the sprint button is held and the input moves, and goes back to walking (event 1) when
// exhausted or 0.1 s after the sprint stopped. The player's sprint drops the current target on entry
// and picks the nearest one again on exit, unless it was left by a turn.
class ActionState61_01 : public KindAStateOf<61> {
public:
    static constexpr int32_t SprintAnimation = 65;
    // The sprint attack whose finished animation drops every command.
    static constexpr int32_t SprintAttackAnimation = 46;
    static constexpr float CrossFadeTime = 0.1f;
    static constexpr float StopDelay = 0.1f;
    static constexpr float ScriptedFactorX = 0.75f;
    static constexpr float ScriptedFactorZ = 0.9f;
    static constexpr float SpeedParameterScale = 0.2f;

    const engine::Vector3& MoveVelocity() const { return moveVelocity_; }
    float StopTimer() const { return stopTimer_; }
    bool TurnedByInput() const { return turnedByInput_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;

private:
    engine::Vector3 moveVelocity_;
    float stopTimer_ = 0.0f;
    bool turnedByInput_ = false;
};

}  // namespace orvane
