#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// One entry of a name-to-integer map (flag counters).
struct IntFlagT {
  using TableType = save::IntFlag;

  std::optional<std::string> Name;
  std::int32_t Value = 0;

  bool operator==(const IntFlagT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::IntFlag> Pack(
      flatbuffers::FlatBufferBuilder& builder, const IntFlagT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static IntFlagT UnPack(
      const save::IntFlag& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::IntFlag& table, IntFlagT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
