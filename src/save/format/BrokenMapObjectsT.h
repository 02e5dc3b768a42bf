#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// One breakable map object that has been destroyed.
struct BrokenMapObjectsT {
  using TableType = save::BrokenMapObjects;

  std::int32_t MapId = 0;
  bool OddCycle = false;
  std::optional<std::string> ObjectName;

  bool operator==(const BrokenMapObjectsT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::BrokenMapObjects> Pack(
      flatbuffers::FlatBufferBuilder& builder, const BrokenMapObjectsT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static BrokenMapObjectsT UnPack(
      const save::BrokenMapObjects& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::BrokenMapObjects& table, BrokenMapObjectsT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
