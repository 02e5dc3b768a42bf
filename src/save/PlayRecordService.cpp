/*
 * Keeps the play statistics of the current game and tells the achievement service about new
 * values. Bind selects the record that all counting then writes to; when the save has one, it is
 * shared, so counts go straight into the save's data. Counters pass through one helper that steps,
 * reports and caps, while per-id counts live in lists completed from master data. The name getters
 * pick the highest count and turn its key into text through a lookup shared by the whole process.
 */
#include "save/PlayRecordService.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

#include "foundation/state/GameState.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/special_skill.h"
#include "save/AchievementService.h"
#include "save/GameSaveData.h"

namespace orvane {

namespace {

PlayRecordService::NameLookup& Lookup() {
  static auto* lookup = new PlayRecordService::NameLookup();
  return *lookup;
}

std::string LookUpName(PlayRecordService::NameKind kind, const std::string& key) {
  const auto& lookup = Lookup();
  // Without a lookup the key itself is the result, so callers still get text that identifies the
  // entry.
  return lookup ? lookup(kind, key) : key;
}

template <class Row>
std::shared_ptr<const std::vector<Row>> RecordRows() {
  if (!MasterDataHost::HasInstance()) return nullptr;
  return MasterDataHost::Instance()->GetAll<Row>();
}

template <class Row>
bool IsRow(std::int64_t id) {
  // Ids without a master-data row, and all ids while no host exists, are refused; this keeps
  // unknown ids from getting new entries.
  if (!MasterDataHost::HasInstance()) return false;
  return MasterDataHost::Instance()->Get<Row>(id).HasBuffer();
}

// Adds 1 and reports the new value before it is capped, as the counters always have.
// A count read from a save may hold any value, so the step is taken in 64 bits.
std::int32_t NextCount(std::int32_t count, std::int64_t cap) {
  // The minimum is taken before narrowing: INT32_MAX plus 1 is 2147483648 in 64 bits, which the
  // cap brings back into range.
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{count} + 1, cap));
}

void Count(std::int32_t& field, std::int32_t cap, void (AchievementService::*report)(std::int32_t) = nullptr) {
  // Steps with the widest cap first, so that the report sees the uncapped value. A field resting
  // at its cap is reported as cap plus 1 and then set back, and so never reports the cap itself
  // again.
  field = NextCount(field, INT32_MAX);
  // Uses the raw pointer because shared_ptr has no operator for calling through a member pointer.
  if (report) (AchievementService::Instance().get()->*report)(field);
  if (field > cap) field = cap;
}

// The pair's count of the entry with the id; a master-data row without an entry gets one.
template <class Row, class Pair, class Id>
std::int32_t* FindCount(std::optional<std::vector<Pair>>& list, Id id, Id Pair::*idMember) {
  // An existing entry is used without asking master data, so ids from an older save keep counting.
  // The returned pointer is into the vector and holds until the list next grows.
  if (list) {
    for (Pair& pair : *list) {
      if (pair.*idMember == id) return &pair.Count;
    }
  }
  if (!IsRow<Row>(id)) return nullptr;
  if (!list) list.emplace();
  Pair pair;
  pair.*idMember = id;
  list->push_back(pair);
  return &list->back().Count;
}

template <class Row, class Pair, class Id>
void IncrementPair(std::optional<std::vector<Pair>>& list, Id id, Id Pair::*idMember) {
  // Null means the id has neither an entry nor a row, and the use is not counted.
  if (std::int32_t* count = FindCount<Row>(list, id, idMember)) {
    *count = NextCount(*count, PlayRecordService::LargeCap);
  }
}

// Appends an entry with count 0 per row, in row order: for every row (rows sharing a key each get
// one), or only for the ids the list has no entry for yet.
template <class Row, class Pair, class Id>
void FillList(std::optional<std::vector<Pair>>& list, Id Pair::*idMember, PlayRecordService::RowFill fill) {
  // The list is created even when no rows can be read, so it exists after this call in either
  // case.
  if (!list) list.emplace();
  auto rows = RecordRows<Row>();
  if (!rows) return;
  const bool everyRow = fill == PlayRecordService::RowFill::EveryRow;
  std::unordered_set<std::int64_t> present;
  if (!everyRow)
    for (const Pair& pair : *list) present.insert(pair.*idMember);
  for (const Row& row : *rows) {
    const auto id = static_cast<Id>(row.KeyValue());
    // Insert fails for an id already listed and for a key repeated among the rows. With entries 1
    // and 2 and rows 1, 2, 3, 3, a single entry for 3 is added.
    if (!everyRow && !present.insert(id).second) continue;
    Pair pair;
    pair.*idMember = id;
    // Pair types with a list of counts start with one slot at 0, which CountKeyUse needs to find
    // at index 0.
    if constexpr (requires { pair.Counts; }) pair.Counts = std::vector<std::int32_t>{0};
    list->push_back(std::move(pair));
  }
}

// Starting from 0 with a strict comparison means unused entries are not chosen and the first of
// equal counts wins: 0, 4, 4 gives the second entry. Null stands for no list or no positive count.
template <class Pair, class CountOf>
const Pair* MostCounted(const std::vector<Pair>* list, CountOf countOf) {
  if (!list) return nullptr;
  const Pair* chosen = nullptr;
  std::int32_t best = 0;
  for (const Pair& pair : *list) {
    const std::int32_t count = countOf(pair);
    if (count > best) {
      best = count;
      chosen = &pair;
    }
  }
  return chosen;
}

}  // namespace

// A record exists from the start, so counting before the first Bind has somewhere to write.
PlayRecordService::PlayRecordService() : record_(std::make_shared<PlayRecordT>()) {}

void PlayRecordService::SetNameLookup(NameLookup lookup) { Lookup() = std::move(lookup); }

void PlayRecordService::Bind(const std::shared_ptr<GameSaveData>& save) {
  if (!save) throw std::invalid_argument("PlayRecordService::Bind: no save");
  // The record bound before may still be the record of a cached save: it is left as it is.
  if (save->CurrentPlayRecord) {
    // Shares the save's record instead of copying it; later counts are visible through the save at
    // once.
    record_ = save->CurrentPlayRecord;
    // A new game's record has no lists yet, and a saved one may miss newer rows: complete them
    // so that every row counts.
    FillCountLists(RowFill::MissingIds);
  } else {
    // A new object rather than a reset of the old one, which a cached save may still hold. The two
    // carried values must be read before record_ is replaced, and Reset writes through record_, so
    // it comes last.
    auto fresh = std::make_shared<PlayRecordT>();
    fresh->IntValue12 = record_->IntValue12;
    fresh->IntValue13 = record_->IntValue13;
    record_ = std::move(fresh);
    Reset();
  }
}

void PlayRecordService::FillCountLists(RowFill fill) {
  FillList<FoodData>(record_->FoodCounts, &FoodCountPairT::FoodId, fill);
  FillList<ItemData>(record_->ItemCounts, &ItemCountPairT::ItemId, fill);
  FillList<BodyData>(record_->BodyCounts, &BodyCountPairT::BodyId, fill);
  FillList<special_skill>(record_->SkillCounts, &SkillCountPairT::SkillId, fill);
}

void PlayRecordService::Reset() {
  // IntValue12 and IntValue13 are left out of the reset, which is what lets Bind carry them into a
  // fresh record.
  PlayRecordT& r = *record_;
  r.CycleAdvanceCount = r.IntValue20 = r.BodySwitchCount = 0;
  FillCountLists(RowFill::EveryRow);
  r.FloatValue0 = r.HitsTakenWeight = 0.0f;
  r.DefeatCount = r.DefeatCountKindGroupA = r.DefeatCountKindGroupB = r.DefeatCountKindGroupC = 0;
  r.DefeatCountKindGroupD = r.DefeatCountKindGroupE = r.DefeatCountKind7 = r.DefeatCountKind8 = 0;
  r.TransitionCount = r.IntValue11 = r.IntValue26 = 0;
  r.IntValue14 = r.IntValue15 = r.IntValue16 = r.BrokenObjectCount = r.MoneyEarned = 0;
}

void PlayRecordService::IncrementRecord2() { Count(record_->DefeatCount, LargeCap, &AchievementService::ReportDefeatCount); }
// The five kind groups share one report method. It receives the count without its group, so the
// receiver has to find the group by itself.
void PlayRecordService::IncrementRecord3() { Count(record_->DefeatCountKindGroupA, LargeCap, &AchievementService::ReportKindCount); }
void PlayRecordService::IncrementRecord4() { Count(record_->DefeatCountKindGroupB, LargeCap, &AchievementService::ReportKindCount); }
void PlayRecordService::IncrementRecord5() { Count(record_->DefeatCountKindGroupC, LargeCap, &AchievementService::ReportKindCount); }
void PlayRecordService::IncrementRecord6() { Count(record_->DefeatCountKindGroupD, LargeCap, &AchievementService::ReportKindCount); }
void PlayRecordService::IncrementRecord7() { Count(record_->DefeatCountKindGroupE, LargeCap, &AchievementService::ReportKindCount); }
// Counters without a report method are stepped and capped like the others, but no achievement
// hears of them.
void PlayRecordService::IncrementRecord8() { Count(record_->DefeatCountKind7, LargeCap); }
void PlayRecordService::IncrementRecord9() { Count(record_->DefeatCountKind8, LargeCap); }
void PlayRecordService::IncrementRecord10() { Count(record_->TransitionCount, LargeCap); }
void PlayRecordService::IncrementRecord11() { Count(record_->IntValue11, SmallCap); }
void PlayRecordService::IncrementRecord14() { Count(record_->IntValue14, SmallCap); }
void PlayRecordService::IncrementRecord15() { Count(record_->IntValue15, SmallCap, &AchievementService::ReportRecord15); }
void PlayRecordService::IncrementRecord16() { Count(record_->IntValue16, SmallCap); }
void PlayRecordService::IncrementRecord17() { Count(record_->BrokenObjectCount, SmallCap, &AchievementService::ReportRecord17); }
void PlayRecordService::IncrementRecord19() { Count(record_->CycleAdvanceCount, SmallCap); }
void PlayRecordService::IncrementRecord20() { Count(record_->IntValue20, SmallCap, &AchievementService::ReportRecord20); }
void PlayRecordService::IncrementRecord21() { Count(record_->BodySwitchCount, LargeCap, &AchievementService::ReportRecord21); }
void PlayRecordService::IncrementRecord26() { Count(record_->IntValue26, SmallCap, &AchievementService::ReportRecord26); }

void PlayRecordService::AddMoneyEarned(std::int32_t amount) {
  // Wider arithmetic: a total near the cap plus a large grant must not wrap before the clamp.
  const std::int64_t total = std::int64_t{record_->MoneyEarned} + amount;
  // The report is limited to the integer range and not to MoneyCap, so thresholds see the full
  // sum: 999990 plus 20 is reported as 1000010 whatever the cap is.
  const auto reported = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
  AchievementService::Instance()->ReportMoneyEarned(reported);
  // The lower bound matters because a negative amount reduces the total and may take it below
  // zero.
  record_->MoneyEarned = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, -MoneyCap, MoneyCap));
}

void PlayRecordService::AddHitWeight(std::int32_t kind) {
  // Kind 1 adds 0.2, kind 6 adds 0.4 and other kinds 0.1, so hits of kinds 1, 6 and 3 add about
  // 0.7 together.
  const float weight = kind == 1 ? 0.2f : kind == 6 ? 0.4f : 0.1f;
  record_->HitsTakenWeight += weight;
}

void PlayRecordService::IncrementBodyCount(std::int64_t id) {
  IncrementPair<BodyData>(record_->BodyCounts, id, &BodyCountPairT::BodyId);
}
void PlayRecordService::IncrementItemCount(std::int32_t id) {
  IncrementPair<ItemData>(record_->ItemCounts, id, &ItemCountPairT::ItemId);
}
void PlayRecordService::IncrementFoodCount(std::int32_t id) {
  IncrementPair<FoodData>(record_->FoodCounts, id, &FoodCountPairT::FoodId);
}

void PlayRecordService::CountKeyUse(std::int32_t key, std::int32_t index) {
  // Skill entries hold a list of counts instead of one number, so the search and the append are
  // done here and not through FindCount.
  auto& list = record_->SkillCounts;
  SkillCountPairT* entry = nullptr;
  if (list) {
    auto it = std::find_if(list->begin(), list->end(), [key](const SkillCountPairT& p) { return p.SkillId == key; });
    if (it != list->end()) entry = &*it;
  }
  if (!entry) {
    if (!IsRow<special_skill>(key)) return;
    if (!list) list.emplace();
    SkillCountPairT pair;
    pair.SkillId = key;
    pair.Counts = std::vector<std::int32_t>{0};
    list->push_back(std::move(pair));
    // Taken after the append, since growing the vector may move its elements.
    entry = &list->back();
  }
  // The negative test comes before the cast, which would turn -1 into a huge index. A new entry
  // has one slot, so index 0 counts there and index 1 is dropped.
  if (!entry->Counts || index < 0 || static_cast<std::size_t>(index) >= entry->Counts->size()) return;
  std::int32_t& count = (*entry->Counts)[static_cast<std::size_t>(index)];
  count = NextCount(count, LargeCap);
}

std::string PlayRecordService::GetMostUsedItemName() const {
  const auto* best = MostCounted(record_->ItemCounts ? &*record_->ItemCounts : nullptr, [](const ItemCountPairT& p) { return p.Count; });
  return best ? LookUpName(NameKind::Item, std::to_string(best->ItemId)) : std::string();
}

std::string PlayRecordService::GetMostEatenFoodName() const {
  const auto* best = MostCounted(record_->FoodCounts ? &*record_->FoodCounts : nullptr, [](const FoodCountPairT& p) { return p.Count; });
  return best ? LookUpName(NameKind::Food, std::to_string(best->FoodId)) : std::string();
}

std::string PlayRecordService::GetMostUsedSkillName() const {
  const auto* best = MostCounted(record_->SkillCounts ? &*record_->SkillCounts : nullptr, [](const SkillCountPairT& p) {
    // Ranks skills by their first slot alone; counts in later slots do not matter, and a missing
    // or empty list ranks as 0.
    return p.Counts && !p.Counts->empty() ? p.Counts->front() : 0;
  });
  if (!best) return {};
  special_skill row;
  if (MasterDataHost::HasInstance()) row = MasterDataHost::Instance()->Get<special_skill>(best->SkillId);
  // Skills are looked up by the name key of their row, unlike items and foods, whose id is the
  // key.
  return LookUpName(NameKind::Skill, std::string(special_skill::Text(row->NameKey())));
}

std::string PlayRecordService::GetMostDefeatedCharacterName() const {
  // Reads the kill counts of the game state and not the bound record, so Bind and Reset do not
  // change this answer.
  const auto* best = MostCounted(&GameState::KillCounts, [](const CharaKillCountT& p) { return p.Count; });
  return best ? LookUpName(NameKind::Character, std::to_string(best->CharaId)) : std::string();
}

}  // namespace orvane
