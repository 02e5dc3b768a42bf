#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector3.h"

namespace orvane {

// Kind-A action state of id 61: runs 1.35 times the run speed while the sprint input is held, the
// input moves and the stamina lasts (charged every frame), then goes back to the move state.
class KindASprintState : public KindAStateOf<61> {
public:
    static constexpr int32_t SprintAnimation = 5;
    static constexpr float SprintFactor = 1.35f;
    static constexpr float ScriptedFactorZ = 0.9f;
    // The sprint attack whose finished pose drops commands 17 and 20.
    static constexpr int32_t FinishedAttackAnimation = 38;

    const engine::Vector3& Velocity() const { return velocity_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;

private:
    engine::Vector3 velocity_;
};

}  // namespace orvane
