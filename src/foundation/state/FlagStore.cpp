/*
 * Keeps named counters in two layers, a current count and a total, beside sets of marks, and moves
 * them to and from save and rollback data. Increments reach the layers directly or wait in the
 * pending maps until CommitPending applies them or ClearPending drops them. Reset empties the
 * current counts but leaves the totals, which is why the two layers drift apart. Export writes no
 * pending increments, so they must be committed first if a save is to hold them.
 */
#include "foundation/state/FlagStore.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/core/numeric/SaturatingInt.h"
#include "foundation/core/text/TextUtil.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestEventlist.h"
#include "save/RollbackDataExtensions.h"

namespace orvane {

namespace {

std::string Key(std::string_view name) { return std::string(name); }

// Logs the error itself, so a guard needs no message of its own: readers then answer 0 or false
// and writers do nothing.
bool Missing(std::string_view name) {
  if (name.empty()) {
    engine::Debug::LogError(FlagStore::MissingNameText);
    return true;
  }
  return false;
}

std::int32_t ValueOr0(const FlagStore::CounterMap& map, std::string_view name) {
  auto it = map.find(Key(name));
  return it == map.end() ? 0 : it->second;
}

void AddTo(FlagStore::CounterMap& map, std::string_view name, std::int32_t n) {
  auto [it, added] = map.try_emplace(Key(name), n);
  // try_emplace leaves an existing entry alone, so the sum is made here: adding 2 gives 2 for a
  // new name and 5 for one at 3. The write goes through value() because the ordered map's
  // iterators give read-only access through second.
  if (!added) it.value() = SaturatingInt::Add(it->second, n);
}

template <class Set>
void FillList(const Set& set, auto& list) {
  if (!list) list.emplace();
  list->assign(set.begin(), set.end());
}

}  // namespace

void FlagStore::Increment(std::string_view name) {
  AddCount(name, 1);
  AddTotal(name, 1);
}

void FlagStore::IncrementTotal(std::string_view name) { AddTotal(name, 1); }

void FlagStore::AddCount(std::string_view name, std::int32_t n) {
  if (n <= 0 || name.empty()) return;
  engine::Debug::LogFormat("FlagStore: count {} += {}", name, n);
  AddTo(Counters, name, n);
}

void FlagStore::AddTotal(std::string_view name, std::int32_t n) { AddTo(TotalCounters, name, n); }

void FlagStore::MarkPending(std::string_view name, bool totalsOnly) {
  if (name.empty()) return;
  engine::Debug::LogFormat("FlagStore: pending {}", name);
  // The choice of map decides what the commit raises: PendingCounters feeds count and total,
  // PendingTotals the total alone.
  AddTo(totalsOnly ? PendingTotals : PendingCounters, name, 1);
}

void FlagStore::ClearPending() {
  PendingCounters.clear();
  PendingTotals.clear();
}

void FlagStore::CommitPending() {
  // Taken out first: both maps are empty once the increments are applied.
  const CounterMap counters = std::move(PendingCounters);
  const CounterMap totals = std::move(PendingTotals);
  // A move alone does not promise an empty source, so the clear settles it.
  ClearPending();
  // A name pending twice as a counter and once as a total gains 2 in its count and 3 in its total.
  for (const auto& [name, v] : counters) {
    AddCount(name, v);
    AddTotal(name, v);
  }
  for (const auto& [name, v] : totals) AddTotal(name, v);
}

bool FlagStore::CheckSet(std::string_view name, std::int32_t value) const {
  if (name.empty()) {
    engine::Debug::LogError(MissingNameForSetText);
    return false;
  }
  if (value < 0) {
    engine::Debug::LogErrorFormat("FlagStore: a flag value must not be negative: {}", value);
    return false;
  }
  return true;
}

void FlagStore::SetCount(std::string_view name, std::int32_t value, bool raw) {
  if (!CheckSet(name, value)) return;
  if (!raw) {
    // The total keeps its lead over the count: with count 3 and total 10, setting 5 gives 12. The
    // sum is made in 64 bits so it cannot overflow before the clamp, and it stops at 0. It must
    // run before the count is overwritten, since it reads the old one.
    const std::int64_t total =
        std::int64_t{value} + ValueOr0(TotalCounters, name) - ValueOr0(Counters, name);
    TotalCounters.insert_or_assign(Key(name), SaturatingInt::Clamp(std::max<std::int64_t>(0, total)));
  }
  Counters.insert_or_assign(Key(name), value);
}

void FlagStore::SetTotal(std::string_view name, std::int32_t value) {
  if (!CheckSet(name, value)) return;
  TotalCounters.insert_or_assign(Key(name), value);
}

void FlagStore::RemoveLastCounter() {
  // The last entry is the name added most recently; setting an existing name again does not move
  // it. Popping an empty map is not allowed, hence the check.
  if (!Counters.empty()) Counters.pop_back();
}

std::optional<std::string> FlagStore::GetLastCounterKey() const {
  if (Counters.empty()) return std::nullopt;
  return Counters.back().first;
}

std::optional<std::string> FlagStore::GetFirstKeyWithValueSeven() const {
  for (const auto& [name, value] : Counters)
    if (value == 7) return name;
  return std::nullopt;
}

std::int32_t FlagStore::GetCount(std::string_view name, bool includePending) const {
  if (Missing(name)) return 0;
  auto it = Counters.find(Key(name));
  if (it != Counters.end()) return it->second;
  // Pending increments stand in for a missing count and are not added to an existing one: count 2
  // with 1 pending reads 2, no count with 1 pending reads 1.
  return includePending ? ValueOr0(PendingCounters, name) : 0;
}

std::int32_t FlagStore::GetTotal(std::string_view name) const {
  if (Missing(name)) return 0;
  return ValueOr0(TotalCounters, name);
}

void FlagStore::AddMark(std::string_view name) {
  if (!Missing(name)) Marks.insert(Key(name));
}

void FlagStore::RemoveMark(std::string_view name) {
  if (!Missing(name)) Marks.erase(Key(name));
}

bool FlagStore::HasMark(std::string_view name) const { return !Missing(name) && Marks.contains(Key(name)); }

void FlagStore::AddIdMark(std::int64_t id) { IdMarks.insert(id); }
void FlagStore::RemoveIdMark(std::int64_t id) { IdMarks.erase(id); }
bool FlagStore::HasIdMark(std::int64_t id) const { return IdMarks.contains(id); }

// Tests presence, not value: a counter set to 0 is held here, while IsSet needs a value above 0 or
// a seen mark.
bool FlagStore::HasCount(std::string_view name) const { return !Missing(name) && Counters.contains(Key(name)); }
bool FlagStore::HasTotal(std::string_view name) const { return !Missing(name) && TotalCounters.contains(Key(name)); }

void FlagStore::AddSeenMark(std::string_view name) {
  if (!Missing(name)) SeenMarks.insert(Key(name));
}

bool FlagStore::IsSet(std::string_view name) const {
  if (Missing(name)) return false;
  return SeenMarks.contains(Key(name)) || ValueOr0(TotalCounters, name) > 0 || ValueOr0(Counters, name) > 0;
}

void FlagStore::SaveTotalsToRollback(RollbackDataT& snapshot) const {
  RollbackDataExtensions::SetIntFlags(snapshot, TotalCounters);
}

void FlagStore::LoadTotalsFromRollback(const RollbackDataT& snapshot) {
  RollbackDataExtensions::CopyIntFlagsTo(snapshot, TotalCounters);
}

void FlagStore::CopyQuestEventCounters(RollbackDataT& snapshot, std::span<const std::int32_t> questIds) const {
  std::shared_ptr<const std::vector<QuestEventlist>> steps;
  // The shared pointer keeps the rows alive while the span below borrows them. Without a master
  // data host the span is empty and no quest step can match.
  if (MasterDataHost::HasInstance()) steps = MasterDataHost::Instance()->GetAll<QuestEventlist>();
  CopyQuestEventCounters(snapshot, questIds,
                         steps ? std::span<const QuestEventlist>(*steps) : std::span<const QuestEventlist>());
}

void FlagStore::CopyQuestEventCounters(RollbackDataT& snapshot, std::span<const std::int32_t> questIds,
                                       std::span<const QuestEventlist> steps) const {
  // Stored as 1 whatever the counter's value is, unlike the quest steps below, which carry their
  // count.
  if (Counters.contains(Key(QuestEventStepName)))
    RollbackDataExtensions::AddIntFlagIfMissing(snapshot, Key(QuestEventStepName), 1);
  for (const std::int32_t questId : questIds) {
    const auto rows = QuestEventlist::OfQuest(steps, questId);
    for (const auto& counter : Counters) {
      const std::string& name = counter.first;
      const bool isStep = std::any_of(rows.begin(), rows.end(), [&name](const QuestEventlist& row) {
        return QuestEventlist::Text(row->FlagName()) == name;
      });
      if (isStep) RollbackDataExtensions::AddIntFlagIfMissing(snapshot, name, counter.second);
    }
  }
}

// Pending increments for the name stay, so the next commit brings it back.
void FlagStore::Remove(std::string_view name) {
  Counters.erase(Key(name));
  TotalCounters.erase(Key(name));
}

void FlagStore::Reset() {
  // Must come before the clear: with total 4 and 1 pending, the total ends at 5 and the count is
  // gone. Clearing first would leave the committed increments behind as current counts.
  CommitPending();
  Counters.clear();
  Marks.clear();
  IdMarks.clear();
}

void FlagStore::ClearAll() {
  // Dropped here instead of committed, so in contrast to Reset the totals do not gain them.
  ClearPending();
  Counters.clear();
  Marks.clear();
  IdMarks.clear();
}

void FlagStore::LoadCounters(const std::optional<std::vector<IntFlagT>>& entries, CounterMap& target) {
  target.clear();
  if (!entries) return;
  for (const auto& entry : *entries) {
    if (TextUtil::IsNullOrWhiteSpace(entry.Name)) continue;
    // When a name occurs twice, the later value wins. The blank check above also makes the
    // dereference of the name valid.
    target.insert_or_assign(*entry.Name, entry.Value);
    engine::Debug::LogFormat("FlagStore: loaded {} = {}", *entry.Name, entry.Value);
  }
}

void FlagStore::SaveCounters(const CounterMap& source, std::optional<std::vector<IntFlagT>>& entries) {
  // An empty map still yields a present, empty list.
  if (!entries) entries.emplace();
  entries->clear();
  for (const auto& [name, value] : source) entries->push_back(IntFlagT{name, value});
}

void FlagStore::Import(const GameSaveData& save) {
  LoadCounters(save.FlagCounters, Counters);
  LoadCounters(save.SecondaryFlagCounters, TotalCounters);
  SeenMarks.clear();
  if (save.FlagStringSetA) SeenMarks.insert(save.FlagStringSetA->begin(), save.FlagStringSetA->end());
  Marks.clear();
  if (save.FlagStringSetB) Marks.insert(save.FlagStringSetB->begin(), save.FlagStringSetB->end());
  IdMarks.clear();
  if (save.FlagIdSet) IdMarks.insert(save.FlagIdSet->begin(), save.FlagIdSet->end());
  // Increments pending from before the load would otherwise be added to the loaded counters at the
  // next commit.
  ClearPending();
}

void FlagStore::Export(GameSaveData& save) const {
  SaveCounters(Counters, save.FlagCounters);
  SaveCounters(TotalCounters, save.SecondaryFlagCounters);
  FillList(Marks, save.FlagStringSetB);
  FillList(IdMarks, save.FlagIdSet);
}

// Leaves each list present and empty, whether it was absent or filled before.
void FlagStore::ClearSaveLists(GameSaveData& save) {
  for (auto* list : {&save.FlagStringSetA, &save.FlagStringSetB}) {
    if (!list->has_value()) list->emplace();
    (*list)->clear();
  }
  for (auto* list : {&save.FlagCounters, &save.SecondaryFlagCounters}) {
    if (!list->has_value()) list->emplace();
    (*list)->clear();
  }
  if (!save.FlagIdSet) save.FlagIdSet.emplace();
  save.FlagIdSet->clear();
}

}  // namespace orvane
