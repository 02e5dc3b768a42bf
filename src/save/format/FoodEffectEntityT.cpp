/*
 * Copies twelve floats into a FlatBuffers table and out again, giving them no meaning, range check
 * or rounding on the way.
 */
#include "save/format/FoodEffectEntityT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::FoodEffectEntity> FoodEffectEntityT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const FoodEffectEntityT* object) {
  if (object == nullptr) return 0;
  // All arguments are floats, so the compiler cannot notice two that are swapped. The number in
  // each name is its zero-based position: Value0 comes first and Value11 last.
  return save::CreateFoodEffectEntity(builder,
      object->Value0,
      object->Value1,
      object->Value2,
      object->Value3,
      object->Value4,
      object->Value5,
      object->Value6,
      object->Value7,
      object->Value8,
      object->Value9,
      object->Value10,
      object->Value11);
}

FoodEffectEntityT FoodEffectEntityT::UnPack(
    const save::FoodEffectEntity& table, UnpackBudget* budget) {
  FoodEffectEntityT object;
  UnPackTo(table, object, budget);
  return object;
}

void FoodEffectEntityT::UnPackTo(
    const save::FoodEffectEntity& table, FoodEffectEntityT& target, UnpackBudget* budget) {
  // One charge covers the whole table, since its floats lie inline and refer to nothing else.
  ChargeTable(budget);
  target.Value0 = table.Value0();
  target.Value1 = table.Value1();
  target.Value2 = table.Value2();
  target.Value3 = table.Value3();
  target.Value4 = table.Value4();
  target.Value5 = table.Value5();
  target.Value6 = table.Value6();
  target.Value7 = table.Value7();
  target.Value8 = table.Value8();
  target.Value9 = table.Value9();
  target.Value10 = table.Value10();
  target.Value11 = table.Value11();
}

}  // namespace orvane
