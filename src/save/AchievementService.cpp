/*
 * Receives the game's achievement events and passes them on as unlock requests. OnInitialize has
 * to run first: it creates the one stats service that the two trackers and the flag map share, and
 * the other methods use these objects without testing them. Fixed achievements are queued directly
 * through Unlock, flag names go through the flag map, and counts are forwarded to the trackers.
 * SyncOnLoad derives unlocks again from the loaded state.
 */
#include "save/AchievementService.h"

#include "foundation/hooks/EventPlayback.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "save/AchievementHooks.h"
#include "save/AchievementId.h"
#include "save/SaveManager.h"

namespace orvane {

namespace {

// Null when there is no master data host; both callers below answer false to a null table, so
// absent data cannot unlock anything.
template <class Row>
std::shared_ptr<const std::vector<Row>> Rows() {
  if (!MasterDataHost::HasInstance()) return nullptr;
  return MasterDataHost::Instance()->GetAll<Row>();
}

// One cleared row is enough. An empty table gives false here, the opposite of AllCollected.
template <class Row>
bool AnyCollected() {
  auto rows = Rows<Row>();
  if (!rows) return false;
  for (const Row& row : *rows) {
    if (GameState::Collection.IsCleared(row->Id())) return true;
  }
  return false;
}

// An empty table is all collected; a missing one is not.
template <class Row>
bool AllCollected() {
  auto rows = Rows<Row>();
  if (!rows) return false;
  for (const Row& row : *rows) {
    if (!GameState::Collection.IsCleared(row->Id())) return false;
  }
  return true;
}

}  // namespace

void AchievementService::OnInitialize() {
  steam_ = std::make_shared<SteamStatsService>();
  trackerA_ = std::make_unique<AchievementTrackerA>(steam_);
  trackerB_ = std::make_unique<AchievementTrackerB>(steam_);
  flagMap_ = std::make_unique<AchievementFlagMap>(steam_);
  scriptFinished_ = EventPlayback::Finished().Add([this] { CheckCollection(); }, this);
}

void AchievementService::OnRelease() {
  // The subscription holds this service: it ends with it.
  EventPlayback::Finished().Remove(scriptFinished_);
  scriptFinished_ = 0;
  // Disposed explicitly, because the flag map shares ownership and dropping this pointer alone
  // would not end the service.
  steam_->Dispose();
}

// The number becomes text before it is queued, so 7 is requested as ACH_07.
void AchievementService::Unlock(std::int32_t id) { steam_->QueueUnlock(AchievementName(id)); }

void AchievementService::UnlockMapped(std::int64_t bodyId) { trackerA_->UnlockMapped(bodyId); }
bool AchievementService::UnlockByFlagName(const std::string& name) { return flagMap_->UnlockByFlagName(name); }

void AchievementService::CheckFlagAchievements() {
  for (const std::string* flag : {&AchievementFlagMap::F13(), &AchievementFlagMap::F14()}) {
    if (GameState::Flags.IsSet(*flag)) UnlockByFlagName(*flag);
  }
}

// The hook is tested before it is called, so with none set the result is false and nothing is
// queued.
bool AchievementService::CheckCount(std::int32_t level) {
  const bool reached = AchievementHooks::LevelCounts && AchievementHooks::LevelCounts(level);
  if (reached) Unlock(50);
  return reached;
}

// Looks for the two ending flags in the save in slot 0, whereas CheckFlagAchievements asks the
// live flag store. A missing slot list, save or counter list ends the check quietly.
void AchievementService::CheckSlot0Save() {
  auto slots = SaveManager::Slots();
  if (!slots || slots->empty() || !(*slots)[0]) return;
  const auto save = (*slots)[0];
  if (!save->SecondaryFlagCounters) return;
  const auto entries = *save->SecondaryFlagCounters;
  for (const IntFlagT& entry : entries) {
    for (const std::string* flag : {&AchievementFlagMap::F13(), &AchievementFlagMap::F14()}) {
      if (entry.Name == *flag) {
        UnlockByFlagName(*flag);
        // The level is considered only beside an ending flag in the same save; a high level alone
        // does not queue 50 here.
        CheckCount(save->ModeLevel);
      }
    }
  }
}

void AchievementService::CheckCollection() { trackerA_->CheckCollection(); }
void AchievementService::ReportValue(std::int32_t count) { trackerA_->ReportValue(count); }
void AchievementService::ReportMoneyEarned(std::int32_t total) { trackerA_->ReportMoneyEarned(total); }
void AchievementService::ReportRecord17(std::int32_t count) { trackerA_->ReportRecord17(count); }
void AchievementService::ReportRecord20(std::int32_t count) { trackerA_->ReportRecord20(count); }
void AchievementService::ReportRecord21(std::int32_t count) { trackerA_->ReportRecord21(count); }
void AchievementService::ReportRecord26(std::int32_t count) { trackerB_->ReportRecord26(count); }
void AchievementService::ReportRecord15(std::int32_t count) { trackerB_->ReportRecord15(count); }
void AchievementService::ReportDefeatCount(std::int32_t count) { trackerB_->ReportDefeatCount(count); }
void AchievementService::ReportKindCount(std::int32_t count) { trackerB_->ReportKindCount(count); }

void AchievementService::Unlock28() { Unlock(28); }
void AchievementService::Unlock29() { Unlock(29); }
void AchievementService::Unlock30() { Unlock(30); }
void AchievementService::Unlock34() { Unlock(34); }
void AchievementService::Unlock35() { Unlock(35); }
void AchievementService::Unlock49() { Unlock(49); }
void AchievementService::Unlock55() { Unlock(55); }
void AchievementService::Unlock56() { Unlock(56); }

void AchievementService::Unlock47Now() {
  Unlock(47);
  // The flush has to follow the queueing, so that the new request is already in the queue when it
  // runs.
  steam_->FlushNow();
}

void AchievementService::Unlock48Now() {
  Unlock(48);
  steam_->FlushNow();
}

// The caller decides when 51 is earned, as it is queued without a test, while 52 needs every row
// cleared: with two of three quests cleared, only 51 is queued.
void AchievementService::CheckQuestTableA() {
  Unlock(51);
  if (AllCollected<QuestData>()) Unlock(52);
}

// Follows the same pattern for the other quest table, with 53 unconditional and 54 for a fully
// cleared table.
void AchievementService::CheckQuestTableB() {
  Unlock(53);
  if (AllCollected<ResidualThoughtsQuestData>()) Unlock(54);
}

std::shared_ptr<AchievementUnlockQueue> AchievementService::SetQueueValue(bool enabled) {
  return steam_->SetQueueValue(enabled);
}

void AchievementService::SyncOnLoad() {
  // The record is dereferenced at once, so the play records must be in place before this is
  // called.
  const PlayRecordT& record = *GameState::PlayRecords.Record();
  flagMap_->SyncOnLoad();
  trackerA_->SyncOnLoad(record);
  trackerB_->SyncOnLoad(record);
  if (record.TransitionCount > 0) Unlock(30);
  // No quest event vouches for 51 and 53 here, so each needs at least one cleared row in its
  // table; a save with none queues neither at this point.
  if (AnyCollected<QuestData>()) Unlock(51);
  if (AnyCollected<ResidualThoughtsQuestData>()) Unlock(53);
}

}  // namespace orvane
