#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// How often one food was eaten.
struct FoodCountPairT {
  using TableType = save::FoodCountPair;

  std::int32_t FoodId = 0;
  std::int32_t Count = 0;

  bool operator==(const FoodCountPairT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::FoodCountPair> Pack(
      flatbuffers::FlatBufferBuilder& builder, const FoodCountPairT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static FoodCountPairT UnPack(
      const save::FoodCountPair& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::FoodCountPair& table, FoodCountPairT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
