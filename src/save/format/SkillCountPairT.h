#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Use counts of one special skill, by index.
struct SkillCountPairT {
  using TableType = save::SkillCountPair;

  std::int32_t SkillId = 0;
  std::optional<std::vector<std::int32_t>> Counts;

  bool operator==(const SkillCountPairT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::SkillCountPair> Pack(
      flatbuffers::FlatBufferBuilder& builder, const SkillCountPairT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static SkillCountPairT UnPack(
      const save::SkillCountPair& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::SkillCountPair& table, SkillCountPairT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
