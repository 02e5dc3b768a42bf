/*
 * Writes the saved location to a FlatBuffers table and reads it back, with the map id kept as text
 * and the coordinates as inline floats.
 */
#include "save/format/LastMapInfoT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::LastMapInfo> LastMapInfoT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const LastMapInfoT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto mapIdText = PackString(builder, object->MapIdText);
  // The text's offset takes the first position, ahead of the three coordinates.
  return save::CreateLastMapInfo(builder,
      mapIdText,
      object->PositionX,
      object->PositionY,
      object->PositionZ);
}

LastMapInfoT LastMapInfoT::UnPack(const save::LastMapInfo& table, UnpackBudget* budget) {
  LastMapInfoT object;
  UnPackTo(table, object, budget);
  return object;
}

void LastMapInfoT::UnPackTo(
    const save::LastMapInfo& table, LastMapInfoT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  // The text is not parsed or checked as a number here, so that is left to whoever uses the id.
  target.MapIdText = UnPackString(table.MapIdText(), budget);
  target.PositionX = table.PositionX();
  target.PositionY = table.PositionY();
  target.PositionZ = table.PositionZ();
}

}  // namespace orvane
