/*
 * Converts a snapshot of two integer lists and two flag lists to and from its FlatBuffers table.
 * Pack writes the four lists first and then a table holding their offsets, while UnPackTo copies
 * each list out against one shared budget.
 */
#include "save/format/RollbackDataT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::RollbackData> RollbackDataT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const RollbackDataT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto idList = PackScalars(builder, object->IdList);
  const auto intFlags = PackTables(builder, object->IntFlags);
  const auto stringFlags = PackTables(builder, object->StringFlags);
  const auto extraIdList = PackScalars(builder, object->ExtraIdList);
  return save::CreateRollbackData(builder,
      idList,
      intFlags,
      stringFlags,
      extraIdList);
}

RollbackDataT RollbackDataT::UnPack(const save::RollbackData& table, UnpackBudget* budget) {
  RollbackDataT object;
  UnPackTo(table, object, budget);
  return object;
}

void RollbackDataT::UnPackTo(
    const save::RollbackData& table, RollbackDataT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  // An absent vector still assigns an empty list, so an object packed with IdList unset does not
  // compare equal to its unpacked copy.
  target.IdList = UnPackScalars(table.IdList(), budget);
  target.IntFlags = UnPackTables<IntFlagT>(table.IntFlags(), budget);
  target.StringFlags = UnPackTables<StringFlagT>(table.StringFlags(), budget);
  target.ExtraIdList = UnPackScalars(table.ExtraIdList(), budget);
}

}  // namespace orvane
