#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// How often one item was used.
struct ItemCountPairT {
  using TableType = save::ItemCountPair;

  std::int32_t ItemId = 0;
  std::int32_t Count = 0;

  bool operator==(const ItemCountPairT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::ItemCountPair> Pack(
      flatbuffers::FlatBufferBuilder& builder, const ItemCountPairT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static ItemCountPairT UnPack(
      const save::ItemCountPair& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::ItemCountPair& table, ItemCountPairT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
