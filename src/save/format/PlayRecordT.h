#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/BodyCountPairT.h"
#include "save/format/FoodCountPairT.h"
#include "save/format/ItemCountPairT.h"
#include "save/format/SkillCountPairT.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Running statistics of the game in progress.
struct PlayRecordT {
  using TableType = save::PlayRecord;

  float FloatValue0 = 0.0f;
  float HitsTakenWeight = 0.0f;
  std::int32_t DefeatCount = 0;
  std::int32_t DefeatCountKindGroupA = 0;
  std::int32_t DefeatCountKindGroupB = 0;
  std::int32_t DefeatCountKindGroupC = 0;
  std::int32_t DefeatCountKindGroupD = 0;
  std::int32_t DefeatCountKindGroupE = 0;
  std::int32_t DefeatCountKind7 = 0;
  std::int32_t DefeatCountKind8 = 0;
  std::int32_t TransitionCount = 0;
  std::int32_t IntValue11 = 0;
  std::int32_t IntValue12 = 0;
  std::int32_t IntValue13 = 0;
  std::int32_t IntValue14 = 0;
  std::int32_t IntValue15 = 0;
  std::int32_t IntValue16 = 0;
  std::int32_t BrokenObjectCount = 0;
  std::int32_t MoneyEarned = 0;
  std::int32_t CycleAdvanceCount = 0;
  std::int32_t IntValue20 = 0;
  std::int32_t BodySwitchCount = 0;
  std::optional<std::vector<BodyCountPairT>> BodyCounts;
  std::optional<std::vector<ItemCountPairT>> ItemCounts;
  std::optional<std::vector<FoodCountPairT>> FoodCounts;
  std::optional<std::vector<SkillCountPairT>> SkillCounts;
  std::int32_t IntValue26 = 0;

  bool operator==(const PlayRecordT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::PlayRecord> Pack(
      flatbuffers::FlatBufferBuilder& builder, const PlayRecordT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static PlayRecordT UnPack(
      const save::PlayRecord& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::PlayRecord& table, PlayRecordT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
