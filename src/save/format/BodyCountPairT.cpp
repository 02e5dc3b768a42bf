/*
 * Carries one body's counter into a FlatBuffers table and back; play records read their body list
 * through this type.
 */
#include "save/format/BodyCountPairT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::BodyCountPair> BodyCountPairT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const BodyCountPairT* object) {
  if (object == nullptr) return 0;
  // The id is 64-bit and the count 32-bit, yet swapped arguments would still convert implicitly,
  // so keep this order.
  return save::CreateBodyCountPair(builder,
      object->BodyId,
      object->Count);
}

BodyCountPairT BodyCountPairT::UnPack(const save::BodyCountPair& table, UnpackBudget* budget) {
  BodyCountPairT object;
  UnPackTo(table, object, budget);
  return object;
}

void BodyCountPairT::UnPackTo(
    const save::BodyCountPair& table, BodyCountPairT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.BodyId = table.BodyId();
  target.Count = table.Count();
}

}  // namespace orvane
