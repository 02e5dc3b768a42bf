/*
 * Translates a defeat counter for one kind of character to and from its FlatBuffers table, one
 * record at a time.
 */
#include "save/format/CharaKillCountT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::CharaKillCount> CharaKillCountT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const CharaKillCountT* object) {
  if (object == nullptr) return 0;
  return save::CreateCharaKillCount(builder,
      object->CharaId,
      object->Count);
}

CharaKillCountT CharaKillCountT::UnPack(const save::CharaKillCount& table, UnpackBudget* budget) {
  // Starts from zeroed members, which UnPackTo then overwrites in full.
  CharaKillCountT object;
  UnPackTo(table, object, budget);
  return object;
}

void CharaKillCountT::UnPackTo(
    const save::CharaKillCount& table, CharaKillCountT& target, UnpackBudget* budget) {
  // The table is charged before its first field is copied.
  ChargeTable(budget);
  target.CharaId = table.CharaId();
  target.Count = table.Count();
}

}  // namespace orvane
