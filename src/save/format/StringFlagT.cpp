/*
 * Converts a pair of optional strings between object form and a FlatBuffers table. Pack writes
 * both strings before the table, and UnPack relies on UnPackTo for the actual reading.
 */
#include "save/format/StringFlagT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::StringFlag> StringFlagT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const StringFlagT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto name = PackString(builder, object->Name);
  const auto value = PackString(builder, object->Value);
  // Both arguments are string offsets matched by position, so swapping them would still compile
  // and exchange name and value.
  return save::CreateStringFlag(builder,
      name,
      value);
}

StringFlagT StringFlagT::UnPack(const save::StringFlag& table, UnpackBudget* budget) {
  StringFlagT object;
  UnPackTo(table, object, budget);
  return object;
}

void StringFlagT::UnPackTo(
    const save::StringFlag& table, StringFlagT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.Name = UnPackString(table.Name(), budget);
  target.Value = UnPackString(table.Value(), budget);
}

}  // namespace orvane
