#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// The command-17 air attack of a kind-A character (animation 42): steered at the air speed, it lands
// (two footsteps, the motor stopped, event 41) once its animation has run out on the ground.
// Commands have no effect.
class ActionState17_03 : public KindAStateOf<17> {
public:
    static constexpr int32_t AttackAnimation = 42;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleMoveInput(const engine::Vector2& input) override;
};

}  // namespace orvane
