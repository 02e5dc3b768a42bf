#pragma once

#include "flow/battle/BattleCameraDirector.h"
#include "flow/battle/BattleFlowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace orvane {

// The boss intro: characters other than the player, the boss and the party hidden while the
// camera director plays; then a normal entry.
class BattleIntroState : public BattleFlowController::State {
public:
    std::unique_ptr<BattleCameraDirector> Director;
    // Shown again when the intro ends.
    std::vector<engine::Ref<engine::GameObject>> ShowAgain;

    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace orvane
