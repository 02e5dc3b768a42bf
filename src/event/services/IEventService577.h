#pragma once

#include "field/objects/DiceGameEvent.h"
#include "event/services/ReelGamePhase.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace orvane {

class DiceGameControl;

// The event scripts' minigame service (the dice and reel games). An operation left out by an
// implementation does nothing and answers false or 0.
class IEventService577 {
public:
    virtual ~IEventService577() = default;

    // ---- Reel game, money and dice results ----
    // Sends the event to the reel game registered in the hub.
    virtual void SendReelEvent(ReelGamePhase /*event*/) {}
    // The wallet holds at least the amount.
    virtual bool HasMoney(std::int32_t /*amount*/) { return false; }
    // Stores whether the dice game's roll count is past its limit; RollLimitReached answers it.
    virtual void EvaluateRollLimit() {}
    virtual bool RollLimitReached() { return false; }
    // Stores the dice total (the smaller die as the tens digit); DiceTotal answers it.
    virtual void EvaluateDiceTotal() {}
    virtual std::int32_t DiceTotal() { return 0; }

    // The reel game.
    // Waits for the HUD's sequence, then starts the reel game with the table key; a skip does not
    // end it.
    virtual std::shared_ptr<IEventStep> StartReelGame(std::int32_t /*tableKey*/) { return EmptyEventStep::Instance(); }

    // ---- The dice game ----
    // Called by the event player when it binds its services, with the scene's dice game control.
    virtual void SetDiceGame(const engine::Ref<DiceGameControl>& /*game*/) {}
    // Shows the board and starts the game; sets the bet; sends a game event; tears the board down.
    virtual std::shared_ptr<IEventStep> SpawnDice() { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> SetDiceFlag(bool /*flag*/) { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> ThrowDice(DiceGameEvent /*event*/) { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> RemoveDice() { return EmptyEventStep::Instance(); }
    // Stores whether the bet won; DiceMatch answers it.
    virtual void EvaluateDiceMatch() {}
    virtual bool DiceMatch() { return false; }
    // The wallet covers the stake of the progress's stake row (false without a row).
    virtual bool CanAffordGamble() { return false; }
    // The first stake stage: progress stage 2 at milestone level 1.
    virtual bool IsFirstGambleStage() { return false; }
};

// The same service under its descriptive name.
using IEventMinigameService = IEventService577;

}  // namespace orvane
