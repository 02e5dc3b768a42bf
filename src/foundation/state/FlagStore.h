#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "foundation/state/IFlagStore.h"
#include "save/GameSaveData.h"
#include "save/format/IntFlagT.h"

namespace orvane {

class QuestEventlist;

// Counters and their totals (which survive Reset), increments held back while an event runs,
// and named and numbered marks. Maps and sets keep insertion order.
class FlagStore : public IFlagStore {
public:
  using CounterMap = tsl::ordered_map<std::string, std::int32_t>;

  // The step counter a rollback snapshot always keeps when it is present.
  static constexpr std::string_view QuestEventStepName = "QuestEventStep";
  static constexpr std::string_view MissingNameForSetText = "FlagStore: a flag name is required to set a value.";
  static constexpr std::string_view MissingNameText = "FlagStore: the flag name is null or empty.";

  CounterMap Counters;
  CounterMap PendingCounters;
  CounterMap PendingTotals;
  CounterMap TotalCounters;
  tsl::ordered_set<std::string> SeenMarks;
  tsl::ordered_set<std::string> Marks;
  tsl::ordered_set<std::int64_t> IdMarks;

  FlagStore() = default;
  static FlagStore Create() { return FlagStore(); }

  void Increment(std::string_view name) override;
  void IncrementTotal(std::string_view name) override;
  void MarkPending(std::string_view name, bool totalsOnly) override;
  void ClearPending() override;
  void CommitPending() override;
  void SetCount(std::string_view name, std::int32_t value, bool raw) override;
  void SetTotal(std::string_view name, std::int32_t value) override;
  void RemoveLastCounter() override;
  std::optional<std::string> GetLastCounterKey() const override;
  std::optional<std::string> GetFirstKeyWithValueSeven() const override;
  std::int32_t GetCount(std::string_view name, bool includePending) const override;
  std::int32_t GetTotal(std::string_view name) const override;
  void AddMark(std::string_view name) override;
  void RemoveMark(std::string_view name) override;
  bool HasMark(std::string_view name) const override;
  void AddIdMark(std::int64_t id) override;
  void RemoveIdMark(std::int64_t id) override;
  bool HasIdMark(std::int64_t id) const override;
  bool HasCount(std::string_view name) const override;
  bool HasTotal(std::string_view name) const override;
  void AddSeenMark(std::string_view name) override;
  bool IsSet(std::string_view name) const override;
  void SaveTotalsToRollback(RollbackDataT& snapshot) const override;
  void LoadTotalsFromRollback(const RollbackDataT& snapshot) override;
  // The quest steps come from the master data host (none without one).
  void CopyQuestEventCounters(RollbackDataT& snapshot, std::span<const std::int32_t> questIds) const override;
  void Remove(std::string_view name) override;

  // The same, with the quest steps given.
  void CopyQuestEventCounters(RollbackDataT& snapshot, std::span<const std::int32_t> questIds,
                              std::span<const QuestEventlist> steps) const;

  void AddCount(std::string_view name, std::int32_t n);
  void AddTotal(std::string_view name, std::int32_t n);
  // Commits the pending increments, then clears counters and marks; totals and seen marks stay.
  void Reset();
  // Clears pending, counters and marks without committing; totals and seen marks stay.
  void ClearAll();

  CounterMap CopyCounters() const { return Counters; }
  CounterMap CopyTotals() const { return TotalCounters; }
  CounterMap CopyPendingCounters() const { return PendingCounters; }
  CounterMap CopyPendingTotals() const { return PendingTotals; }

  void Import(const GameSaveData& save);
  void Export(GameSaveData& save) const;
  static void ClearSaveLists(GameSaveData& save);

  // Blank names are skipped; a later duplicate wins.
  static void LoadCounters(const std::optional<std::vector<IntFlagT>>& entries, CounterMap& target);
  static void SaveCounters(const CounterMap& source, std::optional<std::vector<IntFlagT>>& entries);

private:
  bool CheckSet(std::string_view name, std::int32_t value) const;
};

}  // namespace orvane
