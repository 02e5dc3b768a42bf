/*
 * Saves and restores the placement of a character left in the world, using one FlatBuffers table
 * with no child items.
 */
#include "save/format/PersistentEventCharacterT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::PersistentEventCharacter> PersistentEventCharacterT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const PersistentEventCharacterT* object) {
  if (object == nullptr) return 0;
  // MapId is 32-bit and CharaId 64-bit; swapping them would compile but could cut off the high
  // half of the character id.
  return save::CreatePersistentEventCharacter(builder,
      object->MapId,
      object->CharaId,
      object->PositionX,
      object->PositionY,
      object->PositionZ,
      object->YawDegrees);
}

PersistentEventCharacterT PersistentEventCharacterT::UnPack(
    const save::PersistentEventCharacter& table, UnpackBudget* budget) {
  PersistentEventCharacterT object;
  UnPackTo(table, object, budget);
  return object;
}

void PersistentEventCharacterT::UnPackTo(
    const save::PersistentEventCharacter& table, PersistentEventCharacterT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.MapId = table.MapId();
  target.CharaId = table.CharaId();
  target.PositionX = table.PositionX();
  target.PositionY = table.PositionY();
  target.PositionZ = table.PositionZ();
  // The yaw is an integer, unlike the float position, so it holds whole degrees only.
  target.YawDegrees = table.YawDegrees();
}

}  // namespace orvane
