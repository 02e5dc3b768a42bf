#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 20: the leap attack out of the main sprint (animation 48), launched
// along the forward and up at the leap speed. When the animation has played: back into the sprint
// while the stick is held, else to the idle. Every command leads on.
class KindBSprintLeapAttackState : public KindBCombatState<20> {
public:
    static constexpr int AttackAnimation = 48;
    static constexpr float UngroundedSeconds = 0.2f;

    const engine::Vector2& LastMoveInput() const { return lastInput_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void HandleMoveInput(const engine::Vector2& input) override { lastInput_ = input; }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsFinished(info, AttackAnimation)) return;
        if (!IsZero(lastInput_)) Send(1);
        Send(0);
    }
    void HandleCommand(int32_t command) override { Send(command); }

private:
    engine::Vector2 lastInput_;
};

}  // namespace orvane
