/*
 * Stores a character's food state as a FlatBuffers table and reads it back; the id list is a
 * separate vector, built before the table that points to it.
 */
#include "save/format/CharacterFoodDataT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::CharacterFoodData> CharacterFoodDataT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const CharacterFoodDataT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto foodIds = PackScalars(builder, object->FoodIds);
  return save::CreateCharacterFoodData(builder,
      object->CharaId,
      foodIds,
      object->DishId);
}

CharacterFoodDataT CharacterFoodDataT::UnPack(
    const save::CharacterFoodData& table, UnpackBudget* budget) {
  CharacterFoodDataT object;
  UnPackTo(table, object, budget);
  return object;
}

void CharacterFoodDataT::UnPackTo(
    const save::CharacterFoodData& table, CharacterFoodDataT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.CharaId = table.CharaId();
  // Replaces the target's former list instead of appending to it, and passes the budget on for the
  // list's contents.
  target.FoodIds = UnPackScalars(table.FoodIds(), budget);
  // Copied without interpretation, so -1 passes through like an ordinary id.
  target.DishId = table.DishId();
}

}  // namespace orvane
