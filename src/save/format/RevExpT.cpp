/*
 * Carries a count and a total between an object and its FlatBuffers table, both as inline
 * integers, so Pack has nothing to build beforehand.
 */
#include "save/format/RevExpT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::RevExp> RevExpT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const RevExpT* object) {
  // SaveDataBufferT passes null here when its RevExpRecord is empty, and offset 0 leaves that
  // field absent.
  if (object == nullptr) return 0;
  return save::CreateRevExp(builder,
      object->Count,
      object->Total);
}

RevExpT RevExpT::UnPack(const save::RevExp& table, UnpackBudget* budget) {
  RevExpT object;
  UnPackTo(table, object, budget);
  return object;
}

void RevExpT::UnPackTo(
    const save::RevExp& table, RevExpT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.Count = table.Count();
  target.Total = table.Total();
}

}  // namespace orvane
