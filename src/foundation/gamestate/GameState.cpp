/*
 * Works on the shared game state: the current save, the marker texts, quest flags, body ids and
 * saved slots. The marker texts live in TextTableA, and RefreshMarkerValues parses them into
 * MarkerValues, so it has to run after the table changes. The saved-slot methods share one mutex.
 */
#include "foundation/gamestate/GameState.h"

#include <algorithm>

#include "foundation/core/ParseUtil.h"
#include "masterdata/MasterDataHost.h"
#include "masterdata/ResidualThoughtsQuestEventlist.h"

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
  SoulLevel = level;
  // The level is stored first, so an observer that reads it back sees the new one.
  if (notify) SoulLevelChanged.OnNext(level);
}

bool GameState::ComputeAlternateFlag() {
  // Comparing with 0 also covers negative odd counts, whose remainder is -1. With PhaseCount 3,
  // the text "0" or one that does not parse gives true; "1" or a missing entry gives false.
  const bool odd = PhaseCount % 2 != 0;
  auto it = TextTableA.find(PhaseKey);
  if (it == TextTableA.end()) return !odd;
  std::int32_t value = 0;
  const bool parsed = ParseUtil::TryParseInt(it->second, value, 0);
  return (!parsed || value == 0) ? odd : !odd;
}

void GameState::RefreshMarkerValues() {
  // The order decides which slot each key fills, CycleKey being slot 0. MarkerValues must not be
  // longer than this list, since its size bounds the loop.
  const char* keys[] = {CycleKey, PhaseKey, EventKey, MarkerKey4, MarkerKey5};
  for (std::size_t i = 0; i < MarkerValues.size(); ++i)
    MarkerValues[i] = ParseUtil::ToInt(TextTableA.GetValueOrDefault(keys[i], ClearMark), 0);
}

void GameState::InitMarkerValues() {
  // Without a save, or with one that has no positive save time, the five markers are reset;
  // otherwise the table's entries are kept and only parsed.
  if (!CurrentSave || CurrentSave->SaveTimeTicks <= 0) {
    for (const char* key : {PhaseKey, CycleKey, EventKey, MarkerKey4, MarkerKey5})
      TextTableA.insert_or_assign(key, ClearMark);
  }
  RefreshMarkerValues();
}

void GameState::ResetActiveQuests() {
  IsQuestActive = false;
  std::shared_ptr<const std::vector<ResidualThoughtsQuestEventlist>> steps;
  if (MasterDataHost::HasInstance()) steps = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestEventlist>();
  // Without master data no quest flag is removed, but the pending ones are still cleared below.
  if (steps) {
    for (const auto& step : *steps)
      if (Collection.IsActive(step->QuestId()))
        Flags.Remove(ResidualThoughtsQuestEventlist::Text(step->FlagName()));
  }
  Flags.ClearPending();
}

void GameState::AddRevExp(std::int32_t n) {
  RevExp.Count += 1;
  RevExp.Total += n;
}

void GameState::AddBodyId(std::int32_t id) {
  // BodyIdListA alone decides whether an id is new; both lists then receive it.
  if (id == NoBodyId || Contains(BodyIdListA, id)) return;
  BodyIdListA.push_back(id);
  BodyIdListB.push_back(id);
}

bool GameState::HasBodyIdA(std::int32_t id) { return Contains(BodyIdListA, id); }
bool GameState::HasBodyIdB(std::int32_t id) { return Contains(BodyIdListB, id); }

void GameState::UpdateAnyMatchFlag(const std::vector<std::shared_ptr<GameSaveData>>& saves) {
  SaveExists = std::any_of(saves.begin(), saves.end(), [](const auto& save) { return save != nullptr; });
}

std::int32_t GameState::FindLatestSlot(const std::vector<std::shared_ptr<GameSaveData>>& saves) {
  const GameSaveData* latest = nullptr;
  // Null slots are skipped and a tie keeps the earlier entry: times 5, 9, 9 give the second save's
  // slot.
  for (const auto& save : saves)
    if (save && (!latest || save->SaveTimeTicks > latest->SaveTimeTicks)) latest = save.get();
  return latest ? latest->Slot() : -1;
}

void GameState::MarkSlotSaved(std::int32_t slot) {
  std::lock_guard lock(savedSlotsMutex_);
  // The list is made at the first mark; ClearSavedSlots empties it but keeps it, and IsSlotSaved
  // answers false either way.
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
