#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector2.h"

namespace orvane {

// Kind-A attack of id 17 of the common table out of the sprint: animation 38 once with its hit
// windows and the stop values of the motor; at its end it walks when the stick is held, else idles.
// Only the control switch (58) passes.
class KindACommonAirAttackState : public KindAStateOf<17> {
public:
    static constexpr int32_t AttackAnimation = 38;

    const engine::Vector2& LastInput() const { return lastInput_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnExit() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;

private:
    engine::Vector2 lastInput_;
};

}  // namespace orvane
