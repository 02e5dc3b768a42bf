// The rollback snapshot of the game-state store: capture, the tracked flags of loading, restore.
#include "foundation/state/GameState.h"

#include "engine/core/Debug.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/TutorialFlagKeys.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestChara.h"
#include "save/RollbackDataExtensions.h"

namespace orvane {

namespace {

// A snapshot read from a save or made by static initialisation may lack lists; reading one
// counts as reading it empty.
void EnsureLists(RollbackDataT& snapshot) {
  if (!snapshot.IdList) snapshot.IdList.emplace();
  if (!snapshot.IntFlags) snapshot.IntFlags.emplace();
  if (!snapshot.StringFlags) snapshot.StringFlags.emplace();
  if (!snapshot.ExtraIdList) snapshot.ExtraIdList.emplace();
}

}  // namespace

void GameState::CaptureRollback() {
  RollbackDataExtensions::SetStringFlags(Rollback, TextTableA);
  RollbackDataExtensions::SetIdList(Rollback, BodyIdListA);
  RollbackDataExtensions::SetIntFlags(Rollback, Flags.TotalCounters);
}

void GameState::RecordTrackedFlagsInRollback() {
  if (SpecialModeId == NoTrackingMode || !MilestoneCapReached) return;
  const auto player = EventPlayback::Player();
  // A save may carry the cap while the player has no table: then no flag names are tracked.
  if (player->HasMilestoneTable()) {
    for (const auto& name : player->LastMilestoneList()) {
      const std::int32_t count = Flags.GetCount(name, false);
      if (count >= 1 || Flags.GetTotal(name) >= 1) RollbackDataExtensions::AddIntFlagIfMissing(Rollback, name, count);
    }
  } else {
    engine::Debug::LogWarning("GameState: the milestone cap is reached but the event player has no milestone table.");
  }
  RollbackDataExtensions::AddId(Rollback, CapBodyNumber);
}

void GameState::RestoreFromRollback() {
  EnsureLists(Rollback);
  Flags.CopyQuestEventCounters(Rollback, Collection.AcceptedIds());

  // Quest characters whose counter exists keep their bodies (a body without a row has no number).
  std::vector<std::int32_t> questBodies;
  if (MasterDataHost::HasInstance())
    questBodies = QuestChara::BodyNumbers(*MasterDataHost::Instance(),
                                          [](std::string_view name) { return Flags.HasCount(name); });

  // The tutorials stay read across a rollback.
  RollbackDataExtensions::RestoreStringFlags(Rollback, TextTableA, [](const std::string& key) {
    return TutorialFlagKeys::IsFlagKey(key);
  });
  RollbackDataExtensions::CopyIdsTo(Rollback, BodyIdListA);
  Flags.TotalCounters.clear();
  for (const auto& flag : *Rollback.IntFlags) Flags.TotalCounters.insert_or_assign(flag.Name.value_or(""), flag.Value);

  ResetRunState();
  Flags.ClearAll();
  MarkerValues[1] = 0;
  MarkerValues[2] = 0;
  MarkerValues[3] = 0;
  SpecialModeId = NoSpecialMode;
  InventoryItemIds.clear();
  TextTableB.clear();

  RollbackDataExtensions::SetStringFlags(Rollback, TextTableA);
  QuestChara::AddMissing(BodyIdListA, questBodies);
  QuestChara::AddMissing(BodyIdListB, questBodies);
  RollbackDataExtensions::SetIdList(Rollback, BodyIdListA);
  RollbackDataExtensions::SetIntFlags(Rollback, Flags.TotalCounters);

  if (const auto manager = IHudRoot::CurrentManager()) manager->UpdateChart();
}

}  // namespace orvane
