#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// One entry of a name-to-text map.
struct StringFlagT {
  using TableType = save::StringFlag;

  std::optional<std::string> Name;
  std::optional<std::string> Value;

  bool operator==(const StringFlagT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::StringFlag> Pack(
      flatbuffers::FlatBufferBuilder& builder, const StringFlagT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static StringFlagT UnPack(
      const save::StringFlag& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::StringFlag& table, StringFlagT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
