#pragma once

#include <cstdint>

#include <flatbuffers/flatbuffers.h>

#include "save/Records_generated.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Twelve carried food-effect values.
struct FoodEffectEntityT {
  using TableType = save::FoodEffectEntity;

  float Value0 = 0.0f;
  float Value1 = 0.0f;
  float Value2 = 0.0f;
  float Value3 = 0.0f;
  float Value4 = 0.0f;
  float Value5 = 0.0f;
  float Value6 = 0.0f;
  float Value7 = 0.0f;
  float Value8 = 0.0f;
  float Value9 = 0.0f;
  float Value10 = 0.0f;
  float Value11 = 0.0f;

  bool operator==(const FoodEffectEntityT&) const = default;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::FoodEffectEntity> Pack(
      flatbuffers::FlatBufferBuilder& builder, const FoodEffectEntityT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static FoodEffectEntityT UnPack(
      const save::FoodEffectEntity& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::FoodEffectEntity& table, FoodEffectEntityT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
