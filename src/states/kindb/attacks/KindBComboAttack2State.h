#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 17: the second step of the combo (animation 51). Further attacks are
// dropped; it returns to the idle when the animation has played.
class KindBComboAttack2State : public KindBCombatState<17> {
public:
    static constexpr int AttackAnimation = 51;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override {
        Play(AttackAnimation);
        Stop();
    }
    void HandleCommand(int32_t command) override {
        if (command == 17 || command == 20) return;
        Send(command);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, AttackAnimation)) Send(0);
    }
};

}  // namespace orvane
