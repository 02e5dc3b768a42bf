#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector3.h"

namespace orvane {

// Kind-A action state of id 1: walks below a squared input of 0.5 and runs from it, at the
// character's walk or run speeds over its model scale; back to idle when the input or the stamina
// runs out, into the sprint while the sprint input is held.
class KindAMoveState : public KindAStateOf<1> {
public:
    static constexpr int32_t WalkAnimation = 3;
    static constexpr int32_t RunAnimation = 5;
    static constexpr float RunThreshold = 0.5f;
    // The speeds while an event script plays or for a character not on the player's side.
    static constexpr float ScriptedFactorX = 0.3f;
    static constexpr float ScriptedFactorZ = 0.4f;

    const engine::Vector3& Velocity() const { return velocity_; }
    bool Walking() const { return walking_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;

private:
    engine::Vector3 velocity_;
    bool walking_ = true;
};

}  // namespace orvane
