/*
 * Converts a record of two integers between its object form and its FlatBuffers table; UnPack
 * fills a fresh object through UnPackTo, so both share one copying routine.
 */
#include "save/format/RavExpT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::RavExp> RavExpT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const RavExpT* object) {
  if (object == nullptr) return 0;
  return save::CreateRavExp(builder,
      object->Value0,
      object->Value1);
}

RavExpT RavExpT::UnPack(const save::RavExp& table, UnpackBudget* budget) {
  RavExpT object;
  UnPackTo(table, object, budget);
  return object;
}

void RavExpT::UnPackTo(
    const save::RavExp& table, RavExpT& target, UnpackBudget* budget) {
  // Takes 4 bytes from the budget for the table; the two integers are not charged.
  ChargeTable(budget);
  target.Value0 = table.Value0();
  target.Value1 = table.Value1();
}

}  // namespace orvane
