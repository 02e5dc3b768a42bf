#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A attack of id 17 in the air: animation 40 with its hit windows, steered at the air speed;
// once the animation has finished it lands (footstep, stop, hold ended, event 16) on the first
// grounded animator update.
class KindAAirAttackState : public KindAStateOf<17> {
public:
    static constexpr int32_t AttackAnimation = 40;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
