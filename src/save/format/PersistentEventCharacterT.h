#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// A character that stays in the world where it was left.
struct PersistentEventCharacterT {
  using TableType = save::PersistentEventCharacter;

  std::int32_t MapId = 0;
  std::int64_t CharaId = 0;
  float PositionX = 0.0f;
  float PositionY = 0.0f;
  float PositionZ = 0.0f;
  std::int32_t YawDegrees = 0;

  bool operator==(const PersistentEventCharacterT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::PersistentEventCharacter> Pack(
      flatbuffers::FlatBufferBuilder& builder, const PersistentEventCharacterT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static PersistentEventCharacterT UnPack(
      const save::PersistentEventCharacter& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::PersistentEventCharacter& table, PersistentEventCharacterT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
