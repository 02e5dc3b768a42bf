/*
 * Gives access to named counts, totals and marks through an interface, so callers do not depend on
 * the class that stores them. A name's count and total are read separately, and code that wants to
 * know whether a name was used may have to ask for both. The snapshot methods exchange data with a
 * RollbackDataT that the caller owns.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "save/format/RollbackDataT.h"

namespace orvane {

// The play-through's named progress counters and marks. An empty name is a missing one.
class IFlagStore {
public:
  virtual ~IFlagStore() = default;

  virtual void Increment(std::string_view name) = 0;
  virtual void IncrementTotal(std::string_view name) = 0;
  virtual void MarkPending(std::string_view name, bool totalsOnly) = 0;
  virtual void ClearPending() = 0;
  virtual void CommitPending() = 0;
  virtual void SetCount(std::string_view name, std::int32_t value, bool raw) = 0;
  virtual void SetTotal(std::string_view name, std::int32_t value) = 0;
  virtual void RemoveLastCounter() = 0;
  // An empty optional stands for no key, so callers must test the result before using it.
  virtual std::optional<std::string> GetLastCounterKey() const = 0;
  virtual std::optional<std::string> GetFirstKeyWithValueSeven() const = 0;
  virtual std::int32_t GetCount(std::string_view name, bool includePending) const = 0;
  virtual std::int32_t GetTotal(std::string_view name) const = 0;
  virtual void AddMark(std::string_view name) = 0;
  virtual void RemoveMark(std::string_view name) = 0;
  virtual bool HasMark(std::string_view name) const = 0;
  virtual void AddIdMark(std::int64_t id) = 0;
  virtual void RemoveIdMark(std::int64_t id) = 0;
  virtual bool HasIdMark(std::int64_t id) const = 0;
  virtual bool HasCount(std::string_view name) const = 0;
  virtual bool HasTotal(std::string_view name) const = 0;
  virtual void AddSeenMark(std::string_view name) = 0;
  virtual bool IsSet(std::string_view name) const = 0;
  virtual void SaveTotalsToRollback(RollbackDataT& snapshot) const = 0;
  virtual void LoadTotalsFromRollback(const RollbackDataT& snapshot) = 0;
  // The store is const here; the snapshot is what changes. The ids are only a view, so their list
  // must outlive the call.
  virtual void CopyQuestEventCounters(RollbackDataT& snapshot, std::span<const std::int32_t> questIds) const = 0;
  virtual void Remove(std::string_view name) = 0;
};

}  // namespace orvane
