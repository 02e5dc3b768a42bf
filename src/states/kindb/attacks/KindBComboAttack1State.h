#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 17: the first step of the combo. Buffers a further attack (17 or 20)
// until animation 49 has played, then sends it; without one, back to the idle.
class KindBComboAttack1State : public KindBCombatState<17> {
public:
    static constexpr int AttackAnimation = 49;

    int32_t BufferedCommand() const { return buffered_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override {
        // A command buffered in an earlier stay that was left early does not carry over.
        buffered_ = 0;
        Play(AttackAnimation);
        Stop();
    }
    void HandleCommand(int32_t command) override {
        if (command == 17 || command == 20)
            buffered_ = command;
        else
            Send(command);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsFinished(info, AttackAnimation)) return;
        if (buffered_ != 0) {
            const int32_t command = buffered_;
            buffered_ = 0;
            Send(command);
            return;
        }
        Send(0);
    }

private:
    int32_t buffered_ = 0;
};

}  // namespace orvane
