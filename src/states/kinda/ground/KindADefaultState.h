#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 0, the hub of the common table: stands in the idle by facing (shown on
// entry and once more on the first update), rests while the stamina is exhausted, restarts the
// regeneration, walks on move input and passes commands on as events.
class KindADefaultState : public KindAStateOf<0> {
public:
    // The attack animation whose finished pose drops commands 17 and 20.
    static constexpr int32_t FinishedAttackAnimation = 35;

    bool IdleRequested() const { return idleRequested_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;

private:
    void PlayIdle();

    bool idleRequested_ = false;
};

}  // namespace orvane
