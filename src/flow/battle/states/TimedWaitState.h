#pragma once

#include "flow/battle/BattleFlowController.h"

#include <memory>

namespace orvane {

class GameTimer;

// Before the last entry ends: waits the phase name's value in seconds with the player held.
class TimedWaitState : public BattleFlowController::State {
public:
    std::shared_ptr<GameTimer> Timer;
    bool PlayerStopped = false;

    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace orvane
