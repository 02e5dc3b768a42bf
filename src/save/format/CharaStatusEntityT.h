#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// The stored status of one character.
struct CharaStatusEntityT {
  using TableType = save::CharaStatusEntity;

  std::int64_t CharaId = 0;
  std::int32_t Param1 = 0;
  std::int32_t Param2 = 0;
  std::int32_t Param3 = 0;
  std::int32_t Param4 = 0;
  bool FlagA = false;
  bool FlagB = false;
  std::int32_t Param7 = 0;
  std::int32_t Param8 = 0;
  std::int32_t Param9 = 0;
  std::int32_t Param10 = 0;
  bool FlagC = false;
  bool DailyFlagA = false;
  bool DailyFlagB = false;
  float PositionX = 0.0f;
  float PositionY = 0.0f;
  float PositionZ = 0.0f;
  float GaugeMax = 0.0f;
  float Value18 = 0.0f;
  float GaugeCurrent = 0.0f;

  bool operator==(const CharaStatusEntityT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::CharaStatusEntity> Pack(
      flatbuffers::FlatBufferBuilder& builder, const CharaStatusEntityT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static CharaStatusEntityT UnPack(
      const save::CharaStatusEntity& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::CharaStatusEntity& table, CharaStatusEntityT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
