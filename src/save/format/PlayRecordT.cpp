/*
 * Packs the play statistics into one FlatBuffers table with four child lists, and unpacks them
 * again. The lists hold tables of their own, so they are built first and enter the parent as
 * offsets. When reading, one budget is handed through the parent and all four lists, so they draw
 * on the same allowance.
 */
#include "save/format/PlayRecordT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::PlayRecord> PlayRecordT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const PlayRecordT* object) {
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto bodyCounts = PackTables(builder, object->BodyCounts);
  // The order of these calls decides where the lists lie in the buffer. Changing it would alter
  // the bytes written, though not the values read back.
  const auto itemCounts = PackTables(builder, object->ItemCounts);
  const auto foodCounts = PackTables(builder, object->FoodCounts);
  const auto skillCounts = PackTables(builder, object->SkillCounts);
  // Matched by position, counted from zero. The number in an IntValue name is that position:
  // IntValue11 follows TransitionCount at 10, and IntValue26 comes after the lists at 22 to 25.
  // DefeatCountKind7 and DefeatCountKind8 do not follow this, as they stand at 8 and 9.
  return save::CreatePlayRecord(builder,
      object->FloatValue0,
      object->HitsTakenWeight,
      object->DefeatCount,
      object->DefeatCountKindGroupA,
      object->DefeatCountKindGroupB,
      object->DefeatCountKindGroupC,
      object->DefeatCountKindGroupD,
      object->DefeatCountKindGroupE,
      object->DefeatCountKind7,
      object->DefeatCountKind8,
      object->TransitionCount,
      object->IntValue11,
      object->IntValue12,
      object->IntValue13,
      object->IntValue14,
      object->IntValue15,
      object->IntValue16,
      object->BrokenObjectCount,
      object->MoneyEarned,
      object->CycleAdvanceCount,
      object->IntValue20,
      object->BodySwitchCount,
      bodyCounts,
      itemCounts,
      foodCounts,
      skillCounts,
      object->IntValue26);
}

PlayRecordT PlayRecordT::UnPack(const save::PlayRecord& table, UnpackBudget* budget) {
  PlayRecordT object;
  UnPackTo(table, object, budget);
  return object;
}

void PlayRecordT::UnPackTo(
    const save::PlayRecord& table, PlayRecordT& target, UnpackBudget* budget) {
  // Charges the parent alone; the lists below charge for their own contents.
  ChargeTable(budget);
  target.FloatValue0 = table.FloatValue0();
  target.HitsTakenWeight = table.HitsTakenWeight();
  target.DefeatCount = table.DefeatCount();
  target.DefeatCountKindGroupA = table.DefeatCountKindGroupA();
  target.DefeatCountKindGroupB = table.DefeatCountKindGroupB();
  target.DefeatCountKindGroupC = table.DefeatCountKindGroupC();
  target.DefeatCountKindGroupD = table.DefeatCountKindGroupD();
  target.DefeatCountKindGroupE = table.DefeatCountKindGroupE();
  target.DefeatCountKind7 = table.DefeatCountKind7();
  target.DefeatCountKind8 = table.DefeatCountKind8();
  target.TransitionCount = table.TransitionCount();
  target.IntValue11 = table.IntValue11();
  target.IntValue12 = table.IntValue12();
  target.IntValue13 = table.IntValue13();
  target.IntValue14 = table.IntValue14();
  target.IntValue15 = table.IntValue15();
  target.IntValue16 = table.IntValue16();
  target.BrokenObjectCount = table.BrokenObjectCount();
  target.MoneyEarned = table.MoneyEarned();
  target.CycleAdvanceCount = table.CycleAdvanceCount();
  target.IntValue20 = table.IntValue20();
  target.BodySwitchCount = table.BodySwitchCount();
  // The template argument picks the struct built for each entry and must match the list's table
  // type.
  target.BodyCounts = UnPackTables<BodyCountPairT>(table.BodyCounts(), budget);
  target.ItemCounts = UnPackTables<ItemCountPairT>(table.ItemCounts(), budget);
  target.FoodCounts = UnPackTables<FoodCountPairT>(table.FoodCounts(), budget);
  target.SkillCounts = UnPackTables<SkillCountPairT>(table.SkillCounts(), budget);
  target.IntValue26 = table.IntValue26();
}

}  // namespace orvane
