#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "event/services/IEventService577.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

class DiceGameControl;

// The scene's minigame service: the field's dice game (bound by the event player), the reel game
// registered in the hub and the money checks. The dice results are stored by the Evaluate
// operations and answered by their readers.
class MinigameStepService : public EventServiceComponent, public IEventService577 {
public:
    static constexpr std::string_view MissingLog = "MinigameStepService: no {}; skipped";

    void SendReelEvent(ReelGamePhase event) override;
    // False without an item service.
    bool HasMoney(std::int32_t amount) override;
    void EvaluateRollLimit() override;
    bool RollLimitReached() override { return rollLimit_; }
    void EvaluateDiceTotal() override;
    std::int32_t DiceTotal() override { return diceTotal_; }
    // Busy until the HUD's sequence has played (not skippable); its end begins the reel game.
    std::shared_ptr<IEventStep> StartReelGame(std::int32_t tableKey) override;

    void SetDiceGame(const engine::Ref<DiceGameControl>& game) override { diceGame_ = game; }
    const engine::Ref<DiceGameControl>& DiceGame() const { return diceGame_; }
    std::shared_ptr<IEventStep> SpawnDice() override;
    std::shared_ptr<IEventStep> SetDiceFlag(bool flag) override;
    std::shared_ptr<IEventStep> ThrowDice(DiceGameEvent event) override;
    std::shared_ptr<IEventStep> RemoveDice() override;
    void EvaluateDiceMatch() override;
    bool DiceMatch() override { return diceMatch_; }
    // The stake row of the day and milestone level, covered by the wallet; false without a row or
    // an item service.
    bool CanAffordGamble() override;
    bool IsFirstGambleStage() override;

private:
    // The dice game, or none with a warning.
    DiceGameControl* Dice();

    engine::Ref<DiceGameControl> diceGame_;
    std::int32_t diceTotal_ = 0;
    bool diceMatch_ = false;
    bool rollLimit_ = false;
};

}  // namespace orvane
