#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Same shape as RevExp; no other table refers to it.
struct RavExpT {
  using TableType = save::RavExp;

  std::int32_t Value0 = 0;
  std::int32_t Value1 = 0;

  bool operator==(const RavExpT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::RavExp> Pack(
      flatbuffers::FlatBufferBuilder& builder, const RavExpT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static RavExpT UnPack(
      const save::RavExp& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::RavExp& table, RavExpT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
