#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/IntFlagT.h"
#include "save/format/StringFlagT.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Snapshot of part of the game state, kept so that a later restore can return to it.
struct RollbackDataT {
  using TableType = save::RollbackData;

  std::optional<std::vector<std::int32_t>> IdList;
  std::optional<std::vector<IntFlagT>> IntFlags;
  std::optional<std::vector<StringFlagT>> StringFlags;
  std::optional<std::vector<std::int32_t>> ExtraIdList;

  bool operator==(const RollbackDataT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::RollbackData> Pack(
      flatbuffers::FlatBufferBuilder& builder, const RollbackDataT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static RollbackDataT UnPack(
      const save::RollbackData& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::RollbackData& table, RollbackDataT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
