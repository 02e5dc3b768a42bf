#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 20: the leaping attack (animation 53), launched along the forward and
// up at the leap speed; every command leads on; back to the idle when the animation has played.
class KindBLeapAttackState : public KindBCombatState<20> {
public:
    static constexpr int AttackAnimation = 53;
    static constexpr float UngroundedSeconds = 0.2f;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void HandleCommand(int32_t command) override { Send(command); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, AttackAnimation)) Send(0);
    }
};

}  // namespace orvane
