/*
 * Exchanges a food's counter between struct and FlatBuffers table; play records name this type
 * when reading their food list.
 */
#include "save/format/FoodCountPairT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::FoodCountPair> FoodCountPairT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const FoodCountPairT* object) {
  if (object == nullptr) return 0;
  // Id and count have the same type, so only the argument order tells them apart.
  return save::CreateFoodCountPair(builder,
      object->FoodId,
      object->Count);
}

FoodCountPairT FoodCountPairT::UnPack(const save::FoodCountPair& table, UnpackBudget* budget) {
  FoodCountPairT object;
  UnPackTo(table, object, budget);
  return object;
}

void FoodCountPairT::UnPackTo(
    const save::FoodCountPair& table, FoodCountPairT& target, UnpackBudget* budget) {
  // Charged per table, so a list costs more with each entry.
  ChargeTable(budget);
  target.FoodId = table.FoodId();
  target.Count = table.Count();
}

}  // namespace orvane
