#pragma once

#include "flow/battle/BattleFlowController.h"

#include "task/Task.h"

#include <memory>

namespace orvane {

// Entered once per phase entry: the entry's units placed and faded in, the player idled, the
// entry's music played; then the intro, a scripted or a normal entry.
class BattleSetupState : public BattleFlowController::State {
public:
    static constexpr const char* EnterLog = "BattleSetupState: entry set-up";
    static constexpr const char* ReadyLog = "BattleSetupState: entry ready";
    static constexpr float FadeSeconds = 1.0f;

    // Held while a later entry's units fade in.
    bool Busy = false;

    ~BattleSetupState() override { *alive_ = false; }

    void Enter() override;
    void Update() override;

    task::Task<void> FadeInUnitsAsync();
    task::Task<void> PreloadUnitAssetsAsync();
    // The battle volume's colour adjustments on, the screen grey.
    static void EnableBattleVolume();

private:
    // Cleared when the state goes (a new battle rebuilds the machine) while a fade still runs.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orvane
