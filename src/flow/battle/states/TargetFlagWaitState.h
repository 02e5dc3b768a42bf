#pragma once

#include "flow/battle/BattleFlowController.h"

namespace orvane {

// Before the end: waits for the quest tracker's target flag.
class TargetFlagWaitState : public BattleFlowController::State {
public:
    void Update() override;
};

}  // namespace orvane
