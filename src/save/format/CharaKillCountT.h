#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// How often one kind of character was defeated.
struct CharaKillCountT {
  using TableType = save::CharaKillCount;

  std::int64_t CharaId = 0;
  std::int32_t Count = 0;

  bool operator==(const CharaKillCountT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::CharaKillCount> Pack(
      flatbuffers::FlatBufferBuilder& builder, const CharaKillCountT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static CharaKillCountT UnPack(
      const save::CharaKillCount& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::CharaKillCount& table, CharaKillCountT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
