/*
 * Hands one set of values to the gauge panel and the list panel; either may be unset without
 * stopping the other. The simple and the full path show the same stat lines and differ in the
 * gauge view and in where the level comes from. Pause following is separate from both and touches
 * only PauseFollower.
 */
#include "ui/info/pages/StatusPanelSet.h"

#include "character/status/StatusSetup2.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::StatusPanelSet, StatusPanelSet)

namespace orvane {

void StatusPanelSet::DescribeFields(engine::Fields<StatusPanelSet>& f) {
    f("GaugePanel", &StatusPanelSet::GaugePanel)("ListPanel", &StatusPanelSet::ListPanel)(
        "PauseFollower", &StatusPanelSet::PauseFollower)("SkillRows", &StatusPanelSet::SkillRows);
}

namespace {

int32_t LevelOf(const StatusSetup2* status) { return status && status->Level ? status->Level->Value() : 0; }

}  // namespace

void StatusPanelSet::ShowSimple(const CharacterComponent* status, int32_t cost, const Pairs& pairs) {
    if (GaugePanel) GaugePanel->RefreshSimple(status);
    if (!ListPanel) return;
    ListPanel->ShowStats(pairs, true);
    // A status that is not a StatusSetup2 fails the cast and shows level 0, still beside the given
    // cost.
    ListPanel->ShowGrowth(LevelOf(dynamic_cast<const StatusSetup2*>(status)), cost);
}

void StatusPanelSet::ShowFull(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
                              const StatusGaugePanel::ItemEffectEntries& items, const StatusSetup2* levelOwner,
                              int32_t cost, const Pairs& pairs) {
    if (GaugePanel) GaugePanel->Refresh(status, buffs, items);
    if (!ListPanel) return;
    ListPanel->ShowStats(pairs, true);
    if (levelOwner) ListPanel->ShowGrowth(LevelOf(levelOwner), cost);
}

void StatusPanelSet::SyncWithWorldPause() {
    // Without a controller the follower keeps its current enabled state.
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    if (PauseFollower && pause) PauseFollower->set_enabled(pause->IsRunning());
}

}  // namespace orvane
