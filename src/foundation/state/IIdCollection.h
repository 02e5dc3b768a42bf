#pragma once

#include <cstdint>
#include <vector>

#include "rx/Subject.h"

namespace orvane {

// Quest records: numbers under way, cleared, accepted so far and archived.
class IIdCollection {
public:
  virtual ~IIdCollection() = default;

  virtual const std::vector<std::int32_t>& ActiveIds() const = 0;
  virtual const std::vector<std::int32_t>& ClearedIds() const = 0;
  virtual const std::vector<std::int32_t>& AcceptedIds() const = 0;
  virtual const std::vector<std::int32_t>& ArchivedIds() const = 0;
  virtual const rx::Subject<std::int32_t>& RegisteredEvents() const = 0;
  virtual const rx::Subject<std::int32_t>& ClearedEvents() const = 0;
  virtual void Register(std::int32_t number, bool notify) = 0;
  // std::out_of_range when the number is not active; nothing changes then.
  // std::out_of_range when the number is not active, and nothing changes: callers test IsActive first.
  virtual void MarkCleared(std::int32_t number, bool notify) = 0;
  virtual void RemoveActive(std::int32_t number) = 0;
  virtual bool IsActive(std::int32_t number) const = 0;
  virtual bool IsCleared(std::int32_t number) const = 0;
  virtual bool IsArchived(std::int32_t number) const = 0;
  virtual void RemoveAccepted(std::int32_t number) = 0;
};

}  // namespace orvane
