#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "save/format/RollbackDataT.h"

namespace orvane {

// Operations on a rollback snapshot. Writers create a missing list first; readers need the
// lists present (every snapshot is cleared once when it is made).
class RollbackDataExtensions {
public:
  // Creates each missing list and empties all four.
  static void Clear(RollbackDataT& data);
  // A new snapshot with new lists holding the same entries in the same order.
  static RollbackDataT Clone(const RollbackDataT& data);

  static void SetIdList(RollbackDataT& data, const std::vector<std::int32_t>& ids);
  // Appends the id unless IdList already holds it.
  static void AddId(RollbackDataT& data, std::int32_t id);
  static void CopyIdsTo(const RollbackDataT& data, std::vector<std::int32_t>& target);
  static void SetFourthList(RollbackDataT& data, const std::vector<std::int32_t>& ids);
  static void CopyFourthListTo(const RollbackDataT& data, std::vector<std::int32_t>& target);

  // One entry per map entry, in the map's enumeration order.
  template <class Map>
  static void SetIntFlags(RollbackDataT& data, const Map& flags) {
    auto& list = Reset(data.IntFlags);
    for (const auto& [name, value] : flags) list.push_back(IntFlagT{name, value});
  }
  // Appends (name, value) unless an entry of that name exists.
  static void AddIntFlagIfMissing(RollbackDataT& data, const std::string& name, std::int32_t value);
  // Empties the target, then adds every entry; a name held twice throws std::invalid_argument
  // after the first of them was added.
  template <class Map>
  static void CopyIntFlagsTo(const RollbackDataT& data, Map& target) {
    const auto& list = Present(data.IntFlags);
    target.clear();
    for (const auto& flag : list) {
      const std::string name = flag.Name.value_or(std::string());
      if (!target.emplace(name, flag.Value).second) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
      }
    }
  }

  template <class Map>
  static void SetStringFlags(RollbackDataT& data, const Map& flags) {
    auto& list = Reset(data.StringFlags);
    for (const auto& [name, text] : flags) list.push_back(StringFlagT{name, text});
  }
  // Removes the target's entries that keep rejects, then stores every snapshot entry under its
  // name (a later entry of the same name wins).
  template <class Map>
  static void RestoreStringFlags(const RollbackDataT& data, Map& target,
                                 const std::function<bool(const std::string&)>& keep) {
    const auto& list = Present(data.StringFlags);
    for (auto it = target.begin(); it != target.end();) {
      if (keep(it->first)) ++it;
      else
        it = target.erase(it);
    }
    for (const auto& flag : list) {
      target.insert_or_assign(flag.Name.value_or(std::string()), flag.Value.value_or(std::string()));
    }
  }

private:
  template <class T>
  static std::vector<T>& Reset(std::optional<std::vector<T>>& list) {
    if (!list) list.emplace();
    list->clear();
    return *list;
  }
  // A missing list is a null access.
  template <class T>
  static const std::vector<T>& Present(const std::optional<std::vector<T>>& list) {
    if (!list) throw engine::NullReferenceException();
    return *list;
  }
};

}  // namespace orvane
