/*
 * Turns a whole save slot into a FlatBuffers root table and back. Pack works in two stages: it
 * writes texts, lists and member tables into the builder and keeps their offsets, then passes
 * these with the plain values to one positional call that writes the root. UnPackTo goes the other
 * way field by field, handing the same budget to each nested conversion so that their charges add
 * up in one place. The argument order and the unpacking list have to follow the schema together.
 */
#include "save/format/SaveDataBufferT.h"

#include "save/format/SaveFieldCodec.h"

namespace orvane {

using namespace save_codec;

flatbuffers::Offset<save::SaveDataBuffer> SaveDataBufferT::Pack(
    flatbuffers::FlatBufferBuilder& builder, const SaveDataBufferT* object) {
  // Offset 0 stands for no table, so a null object gives the caller no root to finish a buffer
  // with.
  if (object == nullptr) return 0;
  // Referenced items first, in slot order: no table may be open while they are built.
  const auto lastMap = PackTable(builder, object->LastMap);
  const auto textTableAEntries = PackTables(builder, object->TextTableAEntries);
  // Table C comes well before table B: counting from 0, C is argument 18 of the create call and B
  // is argument 26. Both offsets have the same type, so swapping them would compile and exchange
  // the two lists in the save.
  const auto textTableCEntries = PackTables(builder, object->TextTableCEntries);
  const auto flagCounters = PackTables(builder, object->FlagCounters);
  const auto secondaryFlagCounters = PackTables(builder, object->SecondaryFlagCounters);
  const auto stringValue21 = PackString(builder, object->StringValue21);
  const auto targetKeyName = PackString(builder, object->TargetKeyName);
  const auto charaStatuses = PackTables(builder, object->CharaStatuses);
  const auto textTableBEntries = PackTables(builder, object->TextTableBEntries);
  const auto intList30 = PackScalars(builder, object->IntList30);
  const auto flagStringSetB = PackStrings(builder, object->FlagStringSetB);
  const auto collectionListA = PackScalars(builder, object->CollectionListA);
  const auto collectionListB = PackScalars(builder, object->CollectionListB);
  const auto collectionListC = PackScalars(builder, object->CollectionListC);
  const auto collectionListD = PackScalars(builder, object->CollectionListD);
  // The element type comes from the member, so this vector holds 8-byte ids while the integer
  // lists around it hold 4-byte ones. Narrowing the member would no longer match the schema's
  // vector type.
  const auto flagIdSet = PackScalars(builder, object->FlagIdSet);
  const auto persistentEventCharacters = PackTables(builder, object->PersistentEventCharacters);
  const auto affections = PackTables(builder, object->Affections);
  const auto bodyIdListA = PackScalars(builder, object->BodyIdListA);
  const auto intList47 = PackScalars(builder, object->IntList47);
  const auto currentPlayRecord = PackTable(builder, object->CurrentPlayRecord);
  const auto foodEffect = PackTable(builder, object->FoodEffect);
  const auto intList53 = PackScalars(builder, object->IntList53);
  const auto bodyTagIds = PackStrings(builder, object->BodyTagIds);
  const auto flagStringSetA = PackStrings(builder, object->FlagStringSetA);
  const auto brokenMapObjectList = PackTables(builder, object->BrokenMapObjectList);
  const auto bodyIdListB = PackScalars(builder, object->BodyIdListB);
  // The snapshot's own four lists and its table are finished inside this call, so nothing is left
  // open when the next item is built. A null pointer becomes offset 0.
  const auto rollback = PackTable(builder, object->Rollback);
  const auto characterFoods = PackTables(builder, object->CharacterFoods);
  const auto charaKillCounts = PackTables(builder, object->CharaKillCounts);
  const auto itemListA = PackScalars(builder, object->ItemListA);
  const auto revExpRecord = PackTable(builder, object->RevExpRecord);
  const auto itemListB = PackScalars(builder, object->ItemListB);
  // Arguments are matched by position alone. Many neighbours share a type and numbers convert
  // silently, so a misplaced line can still compile and store a value in the wrong slot. Null
  // offsets are left out of the table, which is how unset members become absent fields.
  return save::CreateSaveDataBuffer(builder,
      object->Reserved0,
      object->SaveTimeTicks,
      object->PlayTimeSeconds,
      object->MilestoneLevel,
      object->SpecialModeId,
      object->FullCycleCount,
      object->CycleParity,
      object->CycleCount,
      object->IntValue8,
      object->SoulLevel,
      object->IntValue10,
      object->GrowthPoints,
      object->StrengthGrowthLevel,
      object->IntValue13,
      object->TrunkGrowthLevel,
      object->IntValue15,
      lastMap,
      textTableAEntries,
      textTableCEntries,
      flagCounters,
      secondaryFlagCounters,
      stringValue21,
      object->IntValue22,
      targetKeyName,
      object->CounterValue,
      charaStatuses,
      textTableBEntries,
      object->ActiveBodyId,
      object->IntValue28,
      object->StatMultiplier,
      intList30,
      flagStringSetB,
      collectionListA,
      collectionListB,
      collectionListC,
      collectionListD,
      flagIdSet,
      persistentEventCharacters,
      affections,
      object->FloatValue39,
      bodyIdListA,
      object->IntValue41,
      object->SavedMapId,
      object->IntValue43,
      object->IntValue44,
      object->IntValue45,
      object->IntValue46,
      intList47,
      currentPlayRecord,
      object->BoolValue49,
      foodEffect,
      object->IntValue51,
      object->FormatVersion,
      intList53,
      bodyTagIds,
      object->MilestoneOverNine,
      flagStringSetA,
      object->IntValue57,
      brokenMapObjectList,
      bodyIdListB,
      rollback,
      object->LongValue61,
      characterFoods,
      charaKillCounts,
      object->ModeLevel,
      itemListA,
      revExpRecord,
      itemListB,
      object->IsQuestActive,
      object->CappedTotal,
      object->FloatValue70);
}

SaveDataBufferT SaveDataBufferT::UnPack(const save::SaveDataBuffer& table, UnpackBudget* budget) {
  SaveDataBufferT object;
  // If the budget runs out, UnpackBudget::Exceeded leaves this function and the half-filled local
  // object is discarded. A direct UnPackTo caller instead keeps a target whose earlier members are
  // already overwritten.
  UnPackTo(table, object, budget);
  return object;
}

void SaveDataBufferT::UnPackTo(
    const save::SaveDataBuffer& table, SaveDataBufferT& target, UnpackBudget* budget) {
  // Charged before any field is copied. The root's inline numbers cost nothing; only this prefix
  // and the data reached through offsets count.
  ChargeTable(budget);
  // The -1 of a new object does not carry over: the accessor returns the stored value, or the
  // schema default when the field is absent.
  target.Reserved0 = table.Reserved0();
  target.SaveTimeTicks = table.SaveTimeTicks();
  target.PlayTimeSeconds = table.PlayTimeSeconds();
  target.MilestoneLevel = table.MilestoneLevel();
  target.SpecialModeId = table.SpecialModeId();
  target.FullCycleCount = table.FullCycleCount();
  target.CycleParity = table.CycleParity();
  target.CycleCount = table.CycleCount();
  target.IntValue8 = table.IntValue8();
  target.SoulLevel = table.SoulLevel();
  target.IntValue10 = table.IntValue10();
  target.GrowthPoints = table.GrowthPoints();
  target.StrengthGrowthLevel = table.StrengthGrowthLevel();
  target.IntValue13 = table.IntValue13();
  target.TrunkGrowthLevel = table.TrunkGrowthLevel();
  target.IntValue15 = table.IntValue15();
  // Builds a new shared object, or sets null when the field is absent. Another holder of the
  // target's previous LastMap keeps the old object unchanged.
  target.LastMap = UnPackTable<LastMapInfoT>(table.LastMap(), budget);
  // The object type must be named because it cannot be deduced from the table's vector type. Two
  // entries cost 4 + 2 * 4 = 12 bytes for the vector, and the budget is then passed on to each
  // entry's own UnPack.
  target.TextTableAEntries = UnPackTables<StringFlagT>(table.TextTableAEntries(), budget);
  target.TextTableCEntries = UnPackTables<StringFlagT>(table.TextTableCEntries(), budget);
  target.FlagCounters = UnPackTables<IntFlagT>(table.FlagCounters(), budget);
  target.SecondaryFlagCounters = UnPackTables<IntFlagT>(table.SecondaryFlagCounters(), budget);
  // A three-byte text costs 4 + 3 + 1 = 8: length, characters and terminating zero. An absent one
  // costs nothing and resets the member to nullopt.
  target.StringValue21 = UnPackString(table.StringValue21(), budget);
  target.IntValue22 = table.IntValue22();
  target.TargetKeyName = UnPackString(table.TargetKeyName(), budget);
  target.CounterValue = table.CounterValue();
  target.CharaStatuses = UnPackTables<CharaStatusEntityT>(table.CharaStatuses(), budget);
  target.TextTableBEntries = UnPackTables<StringFlagT>(table.TextTableBEntries(), budget);
  target.ActiveBodyId = table.ActiveBodyId();
  target.IntValue28 = table.IntValue28();
  target.StatMultiplier = table.StatMultiplier();
  target.IntList30 = UnPackScalars(table.IntList30(), budget);
  // The offsets are charged first, then each text: two texts of three bytes take 4 + 2 * 4 = 12,
  // plus 2 * 8 = 16, so 28 in all.
  target.FlagStringSetB = UnPackStrings(table.FlagStringSetB(), budget);
  target.CollectionListA = UnPackScalars(table.CollectionListA(), budget);
  target.CollectionListB = UnPackScalars(table.CollectionListB(), budget);
  target.CollectionListC = UnPackScalars(table.CollectionListC(), budget);
  target.CollectionListD = UnPackScalars(table.CollectionListD(), budget);
  // Three ids cost 4 + 3 * 8 = 28 bytes here, against 16 for three entries of a 4-byte list.
  target.FlagIdSet = UnPackScalars(table.FlagIdSet(), budget);
  target.PersistentEventCharacters = UnPackTables<PersistentEventCharacterT>(table.PersistentEventCharacters(), budget);
  target.Affections = UnPackTables<AffectionT>(table.Affections(), budget);
  target.FloatValue39 = table.FloatValue39();
  target.BodyIdListA = UnPackScalars(table.BodyIdListA(), budget);
  target.IntValue41 = table.IntValue41();
  target.SavedMapId = table.SavedMapId();
  target.IntValue43 = table.IntValue43();
  target.IntValue44 = table.IntValue44();
  target.IntValue45 = table.IntValue45();
  target.IntValue46 = table.IntValue46();
  target.IntList47 = UnPackScalars(table.IntList47(), budget);
  target.CurrentPlayRecord = UnPackTable<PlayRecordT>(table.CurrentPlayRecord(), budget);
  target.BoolValue49 = table.BoolValue49();
  target.FoodEffect = UnPackTable<FoodEffectEntityT>(table.FoodEffect(), budget);
  target.IntValue51 = table.IntValue51();
  // Copied like any other number; the conversion does not branch on it, so all fields are read the
  // same way whatever it holds.
  target.FormatVersion = table.FormatVersion();
  target.IntList53 = UnPackScalars(table.IntList53(), budget);
  target.BodyTagIds = UnPackStrings(table.BodyTagIds(), budget);
  target.MilestoneOverNine = table.MilestoneOverNine();
  target.FlagStringSetA = UnPackStrings(table.FlagStringSetA(), budget);
  target.IntValue57 = table.IntValue57();
  target.BrokenMapObjectList = UnPackTables<BrokenMapObjectsT>(table.BrokenMapObjectList(), budget);
  target.BodyIdListB = UnPackScalars(table.BodyIdListB(), budget);
  // A snapshot whose four lists are present but empty costs 4 + 4 * 4 = 20 bytes; with all four
  // absent it costs only the 4 of its table.
  target.Rollback = UnPackTable<RollbackDataT>(table.Rollback(), budget);
  target.LongValue61 = table.LongValue61();
  target.CharacterFoods = UnPackTables<CharacterFoodDataT>(table.CharacterFoods(), budget);
  target.CharaKillCounts = UnPackTables<CharaKillCountT>(table.CharaKillCounts(), budget);
  target.ModeLevel = table.ModeLevel();
  target.ItemListA = UnPackScalars(table.ItemListA(), budget);
  target.RevExpRecord = UnPackTable<RevExpT>(table.RevExpRecord(), budget);
  // A field absent in the buffer becomes an empty list here, so packing the result again writes it
  // as present with length 0.
  target.ItemListB = UnPackScalars(table.ItemListB(), budget);
  target.IsQuestActive = table.IsQuestActive();
  target.CappedTotal = table.CappedTotal();
  target.FloatValue70 = table.FloatValue70();
}

}  // namespace orvane
