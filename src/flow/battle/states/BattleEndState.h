#pragma once

#include "flow/battle/BattleFlowController.h"

#include "task/Task.h"

namespace orvane {

// The battle is over: the units' AI stopped; once the player is back at rest the close runs
// (downed units that were won over join, the battle ends, the field music returns).
class BattleEndState : public BattleFlowController::State {
public:
    static constexpr int CloseDelayMilliseconds = 1000;
    static constexpr std::int32_t RestState = 0;

    void Enter() override;
    void Update() override;
    void Exit() override;

    task::Task<void> CloseBattleAsync();
    // The downed units with a stored status join the player's side.
    static task::Task<void> JoinDownedUnitsAsync(IFlowContext& context);
    // The current area's field music, else asset slot 0.
    static void PlayFieldMusic();
};

// After the close: nothing more happens.
class BattleClosedState : public BattleFlowController::State {};

}  // namespace orvane
