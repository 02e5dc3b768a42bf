/*
 * Connects script value keys to getter and setter functions that work on live state, so nothing is
 * cached here. Money goes through the item service's wallet, looked up afresh on each call; the
 * other keys read GameState directly. Keys bound with a null setter supply no write function.
 */
#include "event/player/GameValueBindings.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane {

namespace {

std::int32_t Balance() {
    const std::shared_ptr<ItemService> items = GlobalGameState::Items();
    return items ? items->Wallet().Balance() : 0;
}

void SetBalance(std::int32_t value) {
    const std::shared_ptr<ItemService> items = GlobalGameState::Items();
    if (!items) return;
    // The wallet is changed by a difference, so a target of 50 with a balance of 200 adds -150.
    // Subtracting in 64 bits keeps operands of opposite sign from overflowing before the clamp.
    const std::int64_t delta = static_cast<std::int64_t>(value) - items->Wallet().Balance();
    items->Wallet().Add(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        delta, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

std::int32_t WholeSecondsPlayed() {
    // Drops the fraction, so 59.9 gives 59; clamping before the cast keeps long play times within
    // the integer's range.
    const double seconds = std::floor(static_cast<double>(GameState::PlayTimeSeconds));
    return static_cast<std::int32_t>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

void BindGameValues(ScriptValueBindings& bindings) {
    bindings.Bind(ScriptValueKey::Money, Balance, SetBalance);
    bindings.Bind(
        ScriptValueKey::DayNumber, [] { return GameState::DayNumber; },
        [](std::int32_t value) { GameState::DayNumber = value; });
    bindings.Bind(
        ScriptValueKey::PhaseCount, [] { return GameState::PhaseCount; },
        [](std::int32_t value) { GameState::PhaseCount = value; });
    // The stage the stake rows and the dice read: the day.
    bindings.Bind(ScriptValueKey::ProgressStage, [] { return GameState::DayNumber; }, nullptr);
    bindings.Bind(ScriptValueKey::MilestoneLevel, [] { return GameState::GetMilestoneLevel(); }, nullptr);
    bindings.Bind(ScriptValueKey::PlayTime, WholeSecondsPlayed, nullptr);
}

}  // namespace orvane
