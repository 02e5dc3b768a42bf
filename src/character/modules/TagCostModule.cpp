/*
 * Charges the shared gauge on entry and, on exit, undoes any change made to it since, for the
 * player-side tag only.
 */
#include "character/modules/TagCostModule.h"

#include "character/status/StatusSetup2.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"

#include "engine/core/Exceptions.h"

namespace orvane {

namespace {

IIntRange& SharedGauge() {
    const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup();
    if (!soul->Gauge) throw engine::NullReferenceException("The soul status has no gauge.");
    return *soul->Gauge;
}

}  // namespace

void TagCostModule::OnEnter() {
    // Cleared before the tag test, so a charge from an earlier visit cannot make this exit write
    // an old value.
    charged_ = false;
    if (!target_->CompareTag(CharacterBase::kPlayerSideTag)) return;
    IIntRange& gauge = SharedGauge();
    gauge.Add(-cost_);
    // Read back after the charge: with 70 here, a gauge at 85 on exit returns to 70.
    gaugeAfterCost_ = gauge.CurrentValue();
    charged_ = true;
    GameState::PlayRecords.IncrementRecord15();
}

void TagCostModule::OnExit() {
    if (!target_->CompareTag(CharacterBase::kPlayerSideTag) || !charged_) return;
    SharedGauge().SetValue(gaugeAfterCost_);
}

}  // namespace orvane
