/*
 * Flattens a character's status into a FlatBuffers table and restores it field by field. It holds
 * only numbers and flags, so packing needs no child offsets and unpacking charges the budget just
 * once, for the table itself.
 */
#include "save/format/CharaStatusEntityT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::CharaStatusEntity> CharaStatusEntityT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const CharaStatusEntityT* object) {
  if (object == nullptr) return 0;
  // The twenty arguments are matched by position alone. Numbers in the names are zero-based
  // positions: CharaId is 0, Param7 is 7 after the two flags at 5 and 6, and Value18 is 18.
  // Integers, flags and floats convert into each other implicitly, so a misplaced argument can
  // compile and quietly store wrong values.
  return save::CreateCharaStatusEntity(builder,
      object->CharaId,
      object->Param1,
      object->Param2,
      object->Param3,
      object->Param4,
      object->FlagA,
      object->FlagB,
      object->Param7,
      object->Param8,
      object->Param9,
      object->Param10,
      object->FlagC,
      object->DailyFlagA,
      object->DailyFlagB,
      object->PositionX,
      object->PositionY,
      object->PositionZ,
      object->GaugeMax,
      object->Value18,
      object->GaugeCurrent);
}

CharaStatusEntityT CharaStatusEntityT::UnPack(
    const save::CharaStatusEntity& table, UnpackBudget* budget) {
  CharaStatusEntityT object;
  UnPackTo(table, object, budget);
  return object;
}

void CharaStatusEntityT::UnPackTo(
    const save::CharaStatusEntity& table, CharaStatusEntityT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.CharaId = table.CharaId();
  target.Param1 = table.Param1();
  target.Param2 = table.Param2();
  target.Param3 = table.Param3();
  target.Param4 = table.Param4();
  target.FlagA = table.FlagA();
  target.FlagB = table.FlagB();
  target.Param7 = table.Param7();
  target.Param8 = table.Param8();
  target.Param9 = table.Param9();
  target.Param10 = table.Param10();
  target.FlagC = table.FlagC();
  target.DailyFlagA = table.DailyFlagA();
  target.DailyFlagB = table.DailyFlagB();
  target.PositionX = table.PositionX();
  target.PositionY = table.PositionY();
  target.PositionZ = table.PositionZ();
  // Value18 lies between the two gauge values, so they are not neighbours in the table.
  target.GaugeMax = table.GaugeMax();
  target.Value18 = table.Value18();
  target.GaugeCurrent = table.GaugeCurrent();
}

}  // namespace orvane
