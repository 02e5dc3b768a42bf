#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// A running count and sum of additions.
struct RevExpT {
  using TableType = save::RevExp;

  std::int32_t Count = 0;
  std::int32_t Total = 0;

  bool operator==(const RevExpT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::RevExp> Pack(
      flatbuffers::FlatBufferBuilder& builder, const RevExpT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static RevExpT UnPack(
      const save::RevExp& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::RevExp& table, RevExpT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
