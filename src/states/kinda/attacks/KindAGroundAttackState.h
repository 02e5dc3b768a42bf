#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A attack of id 17 on the ground: animation 35 driven by root motion with its hit windows, back
// to idle when it ends; only the control switch (58) interrupts it.
class KindAGroundAttackState : public KindAStateOf<17> {
public:
    static constexpr int32_t AttackAnimation = 35;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
