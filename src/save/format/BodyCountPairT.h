#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// How often control switched to one body.
struct BodyCountPairT {
  using TableType = save::BodyCountPair;

  std::int64_t BodyId = 0;
  std::int32_t Count = 0;

  bool operator==(const BodyCountPairT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::BodyCountPair> Pack(
      flatbuffers::FlatBufferBuilder& builder, const BodyCountPairT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static BodyCountPairT UnPack(
      const save::BodyCountPair& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::BodyCountPair& table, BodyCountPairT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
