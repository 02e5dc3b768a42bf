/*
 * Converts a skill's use counts between object form and a FlatBuffers table. Pack writes the
 * counts vector before the table that refers to it. UnPack fills a fresh object through UnPackTo,
 * so both ways of reading charge the budget alike.
 */
#include "save/format/SkillCountPairT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::SkillCountPair> SkillCountPairT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const SkillCountPairT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto counts = PackScalars(builder, object->Counts);
  return save::CreateSkillCountPair(builder,
      object->SkillId,
      counts);
}

SkillCountPairT SkillCountPairT::UnPack(const save::SkillCountPair& table, UnpackBudget* budget) {
  SkillCountPairT object;
  UnPackTo(table, object, budget);
  return object;
}

void SkillCountPairT::UnPackTo(
    const save::SkillCountPair& table, SkillCountPairT& target, UnpackBudget* budget) {
  ChargeTable(budget);
  target.SkillId = table.SkillId();
  target.Counts = UnPackScalars(table.Counts(), budget);
}

}  // namespace orvane
