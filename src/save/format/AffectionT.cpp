/*
 * Converts an affection entry between a plain struct and its FlatBuffers table, with UnPack
 * delegating to UnPackTo so the fields are copied in one place.
 */
#include "save/format/AffectionT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::Affection> AffectionT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const AffectionT* object) {
  if (object == nullptr) return 0;
  // Arguments are positional and both are 32-bit integers, so swapping them would still compile.
  return save::CreateAffection(builder,
      object->CharaId,
      object->Value);
}

AffectionT AffectionT::UnPack(const save::Affection& table, UnpackBudget* budget) {
  AffectionT object;
  UnPackTo(table, object, budget);
  return object;
}

void AffectionT::UnPackTo(
    const save::Affection& table, AffectionT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.CharaId = table.CharaId();
  target.Value = table.Value();
}

}  // namespace orvane
