/*
 * Fills, copies and reads the four optional lists of a rollback snapshot. Writers create a missing
 * list before using it, while Clone and the copy-out methods go through Present, which throws for
 * a missing one, so a new snapshot goes through Clear first.
 */
#include "save/RollbackDataExtensions.h"

#include <algorithm>

namespace orvane {

void RollbackDataExtensions::Clear(RollbackDataT& data) {
  Reset(data.StringFlags);
  Reset(data.IdList);
  Reset(data.IntFlags);
  Reset(data.ExtraIdList);
}

RollbackDataT RollbackDataExtensions::Clone(const RollbackDataT& data) {
  RollbackDataT clone;
  clone.StringFlags = Present(data.StringFlags);
  clone.IdList = Present(data.IdList);
  clone.IntFlags = Present(data.IntFlags);
  clone.ExtraIdList = Present(data.ExtraIdList);
  return clone;
}

void RollbackDataExtensions::SetIdList(RollbackDataT& data, const std::vector<std::int32_t>& ids) {
  if (!data.IdList) data.IdList.emplace();
  *data.IdList = ids;
}

void RollbackDataExtensions::AddId(RollbackDataT& data, std::int32_t id) {
  if (!data.IdList) data.IdList.emplace();
  // Keeps the order of first insertion: adding 4 to {4, 7} changes nothing, adding 9 gives {4, 7,
  // 9}. SetIdList does no such check and stores repeated ids as given.
  if (std::find(data.IdList->begin(), data.IdList->end(), id) == data.IdList->end()) data.IdList->push_back(id);
}

void RollbackDataExtensions::CopyIdsTo(const RollbackDataT& data, std::vector<std::int32_t>& target) {
  // Fetched before the clear, so a missing list throws while the target is still untouched. ids
  // refers to the snapshot's own vector, so the target must be a different one.
  const auto& ids = Present(data.IdList);
  target.clear();
  target.insert(target.end(), ids.begin(), ids.end());
}

void RollbackDataExtensions::SetFourthList(RollbackDataT& data, const std::vector<std::int32_t>& ids) {
  if (!data.ExtraIdList) data.ExtraIdList.emplace();
  *data.ExtraIdList = ids;
}

void RollbackDataExtensions::CopyFourthListTo(const RollbackDataT& data, std::vector<std::int32_t>& target) {
  const auto& ids = Present(data.ExtraIdList);
  target.clear();
  target.insert(target.end(), ids.begin(), ids.end());
}

void RollbackDataExtensions::AddIntFlagIfMissing(RollbackDataT& data, const std::string& name, std::int32_t value) {
  if (!data.IntFlags) data.IntFlags.emplace();
  // An existing entry keeps its value, whatever value is passed. An entry without a name matches
  // no string, not even an empty one.
  const bool found = std::any_of(data.IntFlags->begin(), data.IntFlags->end(),
                                 [&](const IntFlagT& flag) { return flag.Name == name; });
  if (!found) data.IntFlags->push_back(IntFlagT{name, value});
}

}  // namespace orvane
