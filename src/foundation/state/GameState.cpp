/*
 * Runs the day clock, the cycle restarts, the milestone level and the slot bookkeeping of the
 * play-through on shared static fields. Text table A holds marks as text: an armed key lets the
 * next AdvanceDayPhase or AdvanceTextFlag act once and is disarmed by it. Both restart paths
 * release what the player carries, then call ResetRunState, and only then settle flags and special
 * mode. The saved-slot list is the one field used under a mutex here.
 */
#include "foundation/state/GameState.h"

#include <algorithm>

#include "foundation/hooks/EventPlayback.h"
#include "foundation/state/PersistentEventCharacterList.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/core/numeric/SaturatingInt.h"
#include "foundation/state/GameStateLinks.h"
#include "foundation/state/PlayerCarryRelease.h"
#include "foundation/state/QuestProgress.h"
#include "foundation/state/TutorialFlagKeys.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"
#include "save/AchievementService.h"
#include "save/SaveManager.h"

namespace orvane {

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

LastMapInfoT GameState::GetLastMapInfo() {
  if (CurrentSave && CurrentSave->LastMap) return *CurrentSave->LastMap;
  return LastMapInfoT();
}

std::vector<std::int32_t> GameState::GetSavedFirstEffectList() {
  if (CurrentSave && CurrentSave->ItemListA) return *CurrentSave->ItemListA;
  return {};
}

std::int32_t GameState::GetMilestoneLevel() { return std::min(MilestoneLevel, MilestoneCap); }

void GameState::SetSoulLevel(std::int32_t level, bool notify) {
  // Stored before the notice, so a subscriber that reads SoulLevel sees the new level. An
  // unchanged level is announced too.
  SoulLevel = level;
  if (notify) SoulLevelChanged.OnNext(level);
}

// Foretells the DayPhase an advance would leave, with true for 1. An armed key flips the parity
// and an unarmed one keeps it: at PhaseCount 3, "1" gives false (phase 4 is even) and "0" gives
// true. A missing key counts as armed, as in AdvanceDayPhase. The week's wrap agrees: armed at 14
// gives true, and the clock goes to phase 1.
bool GameState::ComputeAlternateFlag() {
  const bool odd = PhaseCount % 2 != 0;
  auto it = TextTableA.find(PhaseKey);
  if (it == TextTableA.end()) return !odd;
  std::int32_t value = 0;
  const bool parsed = ParseUtil::TryParseInt(it->second, value, 0);
  return (!parsed || value == 0) ? odd : !odd;
}

void GameState::RefreshMarkerValues() {
  const char* keys[] = {CycleKey, PhaseKey, EventKey, MarkerKey4, MarkerKey5};
  for (std::size_t i = 0; i < MarkerValues.size(); ++i)
    MarkerValues[i] = ParseUtil::ToInt(TextTableA.GetValueOrDefault(keys[i], ClearMark), 0);
}

void GameState::InitMarkerValues() {
  if (!CurrentSave || CurrentSave->SaveTimeTicks <= 0) {
    // The explicit clear marks matter: AdvanceDayPhase takes a missing phase key as armed and
    // would move the clock.
    for (const char* key : {PhaseKey, CycleKey, EventKey, MarkerKey4, MarkerKey5})
      TextTableA.insert_or_assign(key, ClearMark);
  }
  RefreshMarkerValues();
}

void GameState::AdvanceDayPhase() {
  if (IsQuestActive) return;
  // The quest progress exists only in field scenes; elsewhere no quest change can be pending.
  if (const auto quest = GlobalGameState::CurrentQuest(); quest && quest->ChangePending()) return;
  auto phase = TextTableA.find(PhaseKey);
  if (phase == TextTableA.end()) phase = TextTableA.emplace(PhaseKey, SetMark).first;
  std::int32_t armed = 0;
  ParseUtil::TryParseInt(phase->second, armed, 0);
  if (armed != 0) {
    ++PhaseCount;
    phase.value() = ClearMark;
    const bool newWeek = PhaseCount > LastPhaseCount;
    if (newWeek) PhaseCount = 1;
    // Odd phases open a day: 2 to 3 starts the next day, 1 to 2 stays within it, and 14 to 15
    // wraps to phase 1 of day 1. The step from 0 to 1 counts no new day, hence the test for a
    // count above 1.
    if (newWeek || (PhaseCount > 1 && PhaseCount % 2 != 0)) {
      DayNumber = newWeek ? 1 : DayNumber + 1;
      PlayRecords.IncrementRecord19();
      BrokenMapObjects.clear();
    }
    PersistentEventCharacterList::Clear();
    if (GameStateLinks::StartStatusDay) GameStateLinks::StartStatusDay();
  }
  // Runs even when nothing was armed, so DayPhase follows a PhaseCount that was set elsewhere.
  DayPhase = PhaseCount % 2 != 0 ? 1 : 0;
}

void GameState::ResetRunState() {
  StatMultiplier = 1.0f;
  ActiveBodyId = -1;
  NewPossessionCount = 0;
  InventoryItemIds.clear();
  if (GameStateLinks::ClearInventory) GameStateLinks::ClearInventory();
  PhaseCount = 1;
  DayNumber = 1;
  DayPhase = 1;
  MarkerValues[0] = 0;
  for (const char* key : {PhaseKey, EventKey, MarkerKey4, CycleKey}) TextTableA.insert_or_assign(key, ClearMark);
  if (GameStateLinks::ResetStatuses) GameStateLinks::ResetStatuses();
  PersistentEventCharacterList::Clear();
  if (GameStateLinks::ResetAffections) GameStateLinks::ResetAffections();
  BrokenMapObjects.clear();
}

void GameState::RestartCycle() {
  PlayerCarryRelease::Run();
  ResetRunState();
  if (SpecialModeId == CarryOverMode) {
    // Copied first because Reset empties the counters.
    const auto counters = Flags.CopyCounters();
    Flags.Reset();
    for (const auto& [name, value] : counters)
      if (std::find(FixedTexts.begin(), FixedTexts.end(), name) == FixedTexts.end()) Flags.SetCount(name, value, true);
    // Must come after ResetRunState, which sets the clock to phase 1. Phase 13 is the first phase
    // of day 7: (13 + 1) / 2 = 7.
    PhaseCount = 13;
    DayNumber = 7;
    DayPhase = 1;
  } else {
    Flags.Reset();
    SpecialModeId = NoSpecialMode;
  }
  // Follows the flag changes because the level is counted from Flags.
  RefreshMilestoneLevel();
  InventoryItemIds.clear();
  TextTableB.clear();
  PlayRecords.IncrementRecord20();
}

bool GameState::AdvanceTextFlag(std::string_view name) {
  auto cycle = TextTableA.find(CycleKey);
  if (cycle == TextTableA.end() || cycle->second != SetMark) return false;
  // Disarmed before the restart, so one arming gives one restart and a repeated call returns
  // false.
  cycle.value() = ClearMark;
  RestartCycle();
  AchievementService::Instance()->UnlockByFlagName(std::string(name));
  return true;
}

void GameState::RestartFromBeginning() {
  PlayerCarryRelease::Run();
  ResetRunState();
  PersistentEventCharacterList::Clear();
  ObjectiveText.SetValue(std::string());
  SavedMapId = 0;
  ObjectiveMapId.SetValue(0);
  Flags.Reset();
  SpecialModeId = NoSpecialMode;
  InventoryItemIds.clear();
  TextTableB.clear();
  PlayRecords.IncrementRecord20();
  // Comes last so that the snapshot holds the state after the reset.
  CaptureRollback();
}

void GameState::RefreshMilestoneLevel() {
  const auto player = EventPlayback::Player();
  MilestoneLevel = player->CountMilestoneFlags(&Flags) + 1;
  // Without a milestone table nothing is counted (level 1), so the cap is not reached.
  MilestoneCapReached = player->HasMilestoneTable() && player->IsMilestoneCountOver9(MilestoneLevel);
}

void GameState::AddCappedTotal(std::int32_t n) {
  // Summed wide so that a large negative n cannot overflow; the total never exceeds the limit.
  const std::int64_t sum = static_cast<std::int64_t>(CappedTotal) + n;
  // From 999,990, adding 9 stores 999,999, while adding 10 reaches the limit and unlocks. A
  // negative n can bring the total back below the limit.
  if (sum > CappedTotalLimit - 1) {
    CappedTotal = CappedTotalLimit;
    AchievementService::Instance()->Unlock56();
  } else {
    CappedTotal = SaturatingInt::Clamp(sum);
  }
}

void GameState::CountPossession(std::int64_t bodyId) {
  PlayRecords.IncrementRecord21();
  PlayRecords.IncrementBodyCount(bodyId);
}

void GameState::RefreshSaveExists() {
  SaveManager::Initialize();
  AllSaves saves;
  if (SaveManager::RefreshAllSlots(saves)) {
    UpdateAnyMatchFlag(saves.Slots);
  } else {
    SaveExists = false;
  }
}

std::int32_t GameState::FindLatestCachedSlot() {
  const auto slots = SaveManager::Slots();
  return slots ? FindLatestSlot(*slots) : -1;
}

void GameState::MarkTableValue(std::int32_t n) { TextTableA.insert_or_assign(TutorialFlagKeys::Build(n), SetMark); }

bool GameState::IsTableValuePositive(std::int32_t n) {
  const auto it = TextTableA.find(TutorialFlagKeys::Build(n));
  return it != TextTableA.end() && ParseUtil::ToInt(it->second, 0) > 0;
}

void GameState::ResetActiveQuests() {
  IsQuestActive = false;
  std::shared_ptr<const std::vector<ResidualThoughtsQuestEventlist>> steps;
  if (MasterDataHost::HasInstance()) steps = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestEventlist>();
  if (steps) {
    for (const auto& step : *steps)
      if (Collection.IsActive(step->QuestId()))
        Flags.Remove(ResidualThoughtsQuestEventlist::Text(step->FlagName()));
  }
  // Dropped rather than left waiting, since a later FlagStore::Reset would commit these
  // increments. This happens even when no quest steps could be read.
  Flags.ClearPending();
}

void GameState::AddRevExp(std::int32_t n) {
  RevExp.Count = SaturatingInt::Add(RevExp.Count, 1);
  RevExp.Total = SaturatingInt::Add(RevExp.Total, n);
}

void GameState::AddBodyId(std::int32_t id) {
  // List A alone decides whether an id is new; both lists then receive it.
  if (id == NoBodyId || Contains(BodyIdListA, id)) return;
  BodyIdListA.push_back(id);
  BodyIdListB.push_back(id);
}

bool GameState::HasBodyIdA(std::int32_t id) { return Contains(BodyIdListA, id); }
bool GameState::HasBodyIdB(std::int32_t id) { return Contains(BodyIdListB, id); }

void GameState::UpdateAnyMatchFlag(const std::vector<std::shared_ptr<GameSaveData>>& saves) {
  SaveExists = std::any_of(saves.begin(), saves.end(), [](const auto& save) { return save != nullptr; });
}

// Returns the save's own slot number, not its place in the list, and skips null entries. Ticks of
// 5, 9 and 9 pick the second save, as only a greater time replaces the latest.
std::int32_t GameState::FindLatestSlot(const std::vector<std::shared_ptr<GameSaveData>>& saves) {
  const GameSaveData* latest = nullptr;
  for (const auto& save : saves)
    if (save && (!latest || save->SaveTimeTicks > latest->SaveTimeTicks)) latest = save.get();
  return latest ? latest->Slot() : -1;
}

void GameState::MarkSlotSaved(std::int32_t slot) {
  // The list is read and changed under this lock because a write's continuation may run on another
  // thread. The mutex is not recursive, so these three methods must not call one another while
  // holding it.
  std::lock_guard lock(savedSlotsMutex_);
  if (!SavedSlots) SavedSlots.emplace();
  if (!Contains(*SavedSlots, slot)) SavedSlots->push_back(slot);
}

bool GameState::IsSlotSaved(std::int32_t slot) {
  std::lock_guard lock(savedSlotsMutex_);
  return SavedSlots && Contains(*SavedSlots, slot);
}

void GameState::ClearSavedSlots() {
  std::lock_guard lock(savedSlotsMutex_);
  if (SavedSlots) SavedSlots->clear();
}

}  // namespace orvane
