#include "save/format/IntFlagT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::IntFlag> IntFlagT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const IntFlagT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto name = PackString(builder, object->Name);
  return save::CreateIntFlag(builder,
      name,
      object->Value);
}

IntFlagT IntFlagT::UnPack(const save::IntFlag& table, UnpackBudget* budget) {
  IntFlagT object;
  UnPackTo(table, object, budget);
  return object;
}

void IntFlagT::UnPackTo(
    const save::IntFlag& table, IntFlagT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.Name = UnPackString(table.Name(), budget);
  target.Value = table.Value();
}

}  // namespace orvane
