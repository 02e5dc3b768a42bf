/*
 * Lets event scripts run a reel game and a dice game and ask whether the player can pay. The
 * Evaluate methods store their answers in members instead of returning them, so a script must
 * evaluate again after each roll to get fresh values. The dice steps act at once and return the
 * shared empty step, while StartReelGame ties the start of its game to the end of a step. When a
 * needed object is absent, the code logs a warning and falls back to a harmless result.
 */
#include "event/steps/MinigameStepService.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/TaskStep.h"
#include "event/services/IReelGame.h"
#include "field/objects/DiceBoard.h"
#include "field/objects/DiceGambleGame.h"
#include "field/objects/DiceGameControl.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/GambleMoneyData.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <optional>

ENGINE_REGISTER_TYPE_NAMED(orvane::MinigameStepService, MinigameStepService)

namespace orvane {

namespace {

void WarnMinigameMissing(std::string_view what) { engine::Debug::LogWarningFormat(MinigameStepService::MissingLog, what); }

// The wallet's balance, or none with a warning.
std::optional<std::int64_t> Balance() {
    const std::shared_ptr<ItemService> items = GlobalGameState::Items();
    if (!items) {
        WarnMinigameMissing("item service");
        return std::nullopt;
    }
    // None differs from a balance of 0: a missing item service fails even a check for an amount of
    // 0, which an empty wallet passes.
    return items->Wallet().Balance();
}

}  // namespace

// Logs the absence itself, so callers only need a null check and must not dereference the result
// without one.
DiceGameControl* MinigameStepService::Dice() {
    if (diceGame_) return diceGame_.get();
    WarnMinigameMissing("dice game");
    return nullptr;
}

void MinigameStepService::SendReelEvent(ReelGamePhase event) {
    if (const engine::Ref<IReelGame> reel = IReelGame::Current())
        reel->SendEvent(event);
    else
        WarnMinigameMissing("reel game");
}

bool MinigameStepService::HasMoney(std::int32_t amount) {
    const std::optional<std::int64_t> balance = Balance();
    // The amount itself is enough: for 100, a balance of 100 passes and 99 does not.
    return balance && *balance >= amount;
}

void MinigameStepService::EvaluateRollLimit() {
    DiceGameControl* dice = Dice();
    // Without a dice game the limit counts as not reached, and any earlier answer is overwritten.
    rollLimit_ = dice && dice->IsOverLimit();
}

void MinigameStepService::EvaluateDiceTotal() {
    DiceGameControl* dice = Dice();
    diceTotal_ = dice ? dice->GetResultNumber() : 0;
}

void MinigameStepService::EvaluateDiceMatch() {
    DiceGameControl* dice = Dice();
    diceMatch_ = dice && dice->IsWin();
}

std::shared_ptr<IEventStep> MinigameStepService::StartReelGame(std::int32_t tableKey) {
    // The reel game begins once, when the step ends.
    auto begun = std::make_shared<bool>(false);
    // Captures by value because it runs after this method has returned. The flag is shared on the
    // heap, so copies of the lambda see the same one and a second call does nothing.
    auto begin = [tableKey, begun] {
        if (*begun) return;
        *begun = true;
        // Looked up when the step ends, so a reel game that appears while the window is opening is
        // still found.
        if (const engine::Ref<IReelGame> reel = IReelGame::Current())
            reel->Begin(tableKey);
        else
            WarnMinigameMissing("reel game");
    };
    const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager();
    if (!sequencer) {
        WarnMinigameMissing("HUD sequence");
        auto step = std::make_shared<StepHandle<>>();
        // Even without the HUD the game hangs on the step's cleanup, so its start does not depend
        // on the window.
        step->OnCleanup = begin;
        return step;
    }
    // The lambda holds its own reference to the manager. It ignores the cancellation token, so
    // cancelling does not reach the window call through it.
    return TaskStep::Start([sequencer](task::CancellationToken) { return sequencer->OpenExtraWindowAAsync(); }, {},
                           begin);
}

std::shared_ptr<IEventStep> MinigameStepService::SpawnDice() {
    if (DiceGameControl* dice = Dice()) dice->SetUp();
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> MinigameStepService::SetDiceFlag(bool flag) {
    if (DiceGameControl* dice = Dice()) dice->SetBet(flag ? 1 : 0);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> MinigameStepService::ThrowDice(DiceGameEvent event) {
    if (DiceGameControl* dice = Dice()) dice->SendEvent(event);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> MinigameStepService::RemoveDice() {
    if (DiceGameControl* dice = Dice()) dice->TearDown();
    return EmptyEventStep::Instance();
}

bool MinigameStepService::CanAffordGamble() {
    const std::optional<std::int64_t> balance = Balance();
    // Must come before the row lookup, which dereferences the master data instance.
    if (!balance || !MasterDataHost::HasInstance()) return false;
    // The stake row depends on the day and the milestone level, so the same balance can be enough
    // on one day and too little on another.
    const GambleMoneyData row =
        GambleMoneyData::StakeRow(*MasterDataHost::Instance(), GameState::DayNumber, GameState::GetMilestoneLevel());
    return row.CanPlay(*balance);
}

// Both must match exactly: day 2 at level 2 is already false.
bool MinigameStepService::IsFirstGambleStage() { return GameState::DayNumber == 2 && GameState::GetMilestoneLevel() == 1; }

}  // namespace orvane
