#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// The affection of one character.
struct AffectionT {
  using TableType = save::Affection;

  std::int32_t CharaId = 0;
  std::int32_t Value = 0;

  bool operator==(const AffectionT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::Affection> Pack(
      flatbuffers::FlatBufferBuilder& builder, const AffectionT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static AffectionT UnPack(
      const save::Affection& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::Affection& table, AffectionT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
