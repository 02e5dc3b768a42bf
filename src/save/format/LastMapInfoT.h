#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Where the game was saved: the map id as decimal text and the position.
struct LastMapInfoT {
  using TableType = save::LastMapInfo;

  std::optional<std::string> MapIdText;
  float PositionX = 0.0f;
  float PositionY = 0.0f;
  float PositionZ = 0.0f;

  bool operator==(const LastMapInfoT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::LastMapInfo> Pack(
      flatbuffers::FlatBufferBuilder& builder, const LastMapInfoT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static LastMapInfoT UnPack(
      const save::LastMapInfo& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::LastMapInfo& table, LastMapInfoT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
