/*
 * Moves a destroyed map object's record between struct and FlatBuffers table; its name is a
 * separate buffer item that the table refers to by offset.
 */
#include "save/format/BrokenMapObjectsT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::BrokenMapObjects> BrokenMapObjectsT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const BrokenMapObjectsT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto objectName = PackString(builder, object->ObjectName);
  // MapId and OddCycle are stored inline, while objectName is only an offset and belongs to this
  // same builder.
  return save::CreateBrokenMapObjects(builder,
      object->MapId,
      object->OddCycle,
      objectName);
}

BrokenMapObjectsT BrokenMapObjectsT::UnPack(
    const save::BrokenMapObjects& table, UnpackBudget* budget) {
  BrokenMapObjectsT object;
  UnPackTo(table, object, budget);
  return object;
}

void BrokenMapObjectsT::UnPackTo(
    const save::BrokenMapObjects& table, BrokenMapObjectsT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.MapId = table.MapId();
  target.OddCycle = table.OddCycle();
  // Assigned as a whole optional, so no earlier name survives in a reused target.
  target.ObjectName = UnPackString(table.ObjectName(), budget);
}

}  // namespace orvane
