#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// The food state of one character; DishId -1 means no dish.
struct CharacterFoodDataT {
  using TableType = save::CharacterFoodData;

  std::int64_t CharaId = 0;
  std::optional<std::vector<std::int32_t>> FoodIds;
  std::int32_t DishId = 0;

  bool operator==(const CharacterFoodDataT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::CharacterFoodData> Pack(
      flatbuffers::FlatBufferBuilder& builder, const CharacterFoodDataT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static CharacterFoodDataT UnPack(
      const save::CharacterFoodData& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::CharacterFoodData& table, CharacterFoodDataT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
