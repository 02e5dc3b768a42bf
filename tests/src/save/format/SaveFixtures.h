/*
 * Builds fully populated save objects and turns objects into finished buffers that tests can
 * inspect or damage. The object builders return fresh values, so a test may change its copy
 * freely. PackToBytes sends an object through its own Pack and finishes the builder, and the slot
 * helpers read a table's vtable directly, which shows what is stored where a getter would hide it
 * behind a default. Tests rely on details of the fixtures, such as which lists are missing and
 * which texts are present, so a changed value here can change their expected results.
 */
#pragma once

// Save objects with every field set to a value of its own, and helpers to look at stored bytes.

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/format/SaveBufferReader.h"

namespace orvane::testing {

using Bytes = std::vector<std::uint8_t>;

template <typename Table>
Bytes FinishedBytes(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Table> root) {
  // Finish writes the root offset, so call this once per builder. The bytes are copied because the
  // builder owns its memory.
  builder.Finish(root);
  return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// As the save objects write their payloads: a builder of 1 byte, plain finish.
template <typename ObjectT>
Bytes PackToBytes(const ObjectT& object) {
  flatbuffers::FlatBufferBuilder builder(1);
  return FinishedBytes(builder, ObjectT::Pack(builder, &object));
}

// Slots that the table's vtable marks as stored, read straight from the bytes.
inline std::set<int> StoredSlots(const void* table) {
  const auto* base = static_cast<const std::uint8_t*>(table);
  // A table starts with a signed 32-bit distance that is subtracted from the table's address to
  // find its vtable.
  const auto* vtable = base - flatbuffers::ReadScalar<flatbuffers::soffset_t>(base);
  const auto vtableSize = flatbuffers::ReadScalar<flatbuffers::voffset_t>(vtable);
  std::set<int> slots;
  // The vtable opens with two 16-bit sizes, its own and the table's, so slot n sits at 4 + 2 * n.
  // A size of 8 thus covers slots 0 and 1, and an entry of 0 marks a field as absent.
  for (int slot = 0; 4 + 2 * slot < vtableSize; ++slot) {
    if (flatbuffers::ReadScalar<flatbuffers::voffset_t>(vtable + 4 + 2 * slot) != 0) slots.insert(slot);
  }
  return slots;
}

// The first 4 bytes hold the distance from the buffer's start to the root table. Nothing is
// checked, so pass only intact, finished buffers.
inline std::set<int> StoredRootSlots(std::span<const std::uint8_t> bytes) {
  return StoredSlots(bytes.data() + flatbuffers::ReadScalar<flatbuffers::uoffset_t>(bytes.data()));
}

inline PlayRecordT FullPlayRecord() {
  PlayRecordT record;
  record.FloatValue0 = 0.25f;
  record.HitsTakenWeight = 12.5f;
  // From here the scalar values are 100 plus the slot, so two swapped fields show up as different
  // numbers. MoneyEarned is the negative one among them.
  record.DefeatCount = 102;
  record.DefeatCountKindGroupA = 103;
  record.DefeatCountKindGroupB = 104;
  record.DefeatCountKindGroupC = 105;
  record.DefeatCountKindGroupD = 106;
  record.DefeatCountKindGroupE = 107;
  record.DefeatCountKind7 = 108;
  record.DefeatCountKind8 = 109;
  record.TransitionCount = 110;
  record.IntValue11 = 111;
  record.IntValue12 = 112;
  record.IntValue13 = 113;
  record.IntValue14 = 114;
  record.IntValue15 = 115;
  record.IntValue16 = 116;
  record.BrokenObjectCount = 117;
  record.MoneyEarned = -118;
  record.CycleAdvanceCount = 119;
  record.IntValue20 = 120;
  record.BodySwitchCount = 121;
  // 10000012900 does not fit in 32 bits, so this id also tests the width.
  record.BodyCounts = std::vector<BodyCountPairT>{{10000012900, 3}, {-7, 0}};
  record.ItemCounts = std::vector<ItemCountPairT>{};
  record.FoodCounts = std::nullopt;
  // Three states of the inner list: filled, empty and missing. A damage test also needs this outer
  // list to have at least one element.
  record.SkillCounts = std::vector<SkillCountPairT>{
      {41, std::vector<std::int32_t>{5, 6}}, {42, std::vector<std::int32_t>{}}, {43, std::nullopt}};
  record.IntValue26 = 126;
  return record;
}

// The odd argument sets FlagA and DailyFlagB and clears FlagB and DailyFlagA. FullSave calls it
// with true and with false, so these four flags occur in both states.
inline CharaStatusEntityT FullStatus(std::int64_t id, bool odd) {
  CharaStatusEntityT status;
  status.CharaId = id;
  status.Param1 = 1;
  status.Param2 = 2;
  status.Param3 = 3;
  status.Param4 = 4;
  status.FlagA = odd;
  status.FlagB = !odd;
  status.Param7 = 7;
  status.Param8 = 8;
  status.Param9 = 9;
  status.Param10 = 10;
  status.FlagC = true;
  status.DailyFlagA = !odd;
  status.DailyFlagB = odd;
  status.PositionX = 14.5f;
  status.PositionY = -15.5f;
  status.PositionZ = 16.5f;
  status.GaugeMax = 17.5f;
  status.Value18 = 18.5f;
  status.GaugeCurrent = 19.5f;
  return status;
}

// Every field of the game save set to a value of its own. Lists, texts and member tables mix
// present, empty and missing ones, at the root and inside the member tables.
inline SaveDataBufferT FullSave() {
  SaveDataBufferT save;
  // -1 is the default of Reserved0, so this field stays out of the stored bytes.
  save.Reserved0 = -1;
  // An odd number this large has no exact double, so a detour through floating point would lose
  // the last digit.
  save.SaveTimeTicks = 638400000000000001;
  save.PlayTimeSeconds = 3600.5f;
  save.MilestoneLevel = 3;
  save.SpecialModeId = 9999;
  save.FullCycleCount = 5;
  save.CycleParity = 1;
  save.CycleCount = 7;
  save.IntValue8 = 8;
  save.SoulLevel = 9;
  save.IntValue10 = 10;
  save.GrowthPoints = 11;
  save.StrengthGrowthLevel = 12;
  save.IntValue13 = 13;
  save.TrunkGrowthLevel = 14;
  save.IntValue15 = 15;
  // The text must be present, because a damage test overwrites its terminator.
  save.LastMap = std::make_shared<LastMapInfoT>(LastMapInfoT{"10000000029", 1.5f, 2.5f, -3.5f});
  save.TextTableAEntries = std::vector<StringFlagT>{{"a", "alpha"}, {"", ""}, {std::nullopt, "no name"}};
  save.TextTableCEntries = std::vector<StringFlagT>{};
  save.FlagCounters = std::vector<IntFlagT>{{"quest.done", 2}, {"zero", 0}, {"neg", -19}};
  save.SecondaryFlagCounters = std::nullopt;
  save.StringValue21 = std::nullopt;
  save.IntValue22 = 22;
  save.TargetKeyName = "";
  save.CounterValue = 24;
  save.CharaStatuses = std::vector<CharaStatusEntityT>{FullStatus(25, true), FullStatus(-26, false)};
  save.TextTableBEntries = std::vector<StringFlagT>{{"b", std::nullopt}};
  save.ActiveBodyId = -1;
  save.IntValue28 = 28;
  save.StatMultiplier = 1.25f;
  save.IntList30 = std::vector<std::int32_t>{30, -30, 0};
  save.FlagStringSetB = std::vector<std::string>{"set.b1", "", "set.b3"};
  save.CollectionListA = std::vector<std::int32_t>{32};
  save.CollectionListB = std::vector<std::int32_t>{};
  save.CollectionListC = std::nullopt;
  save.CollectionListD = std::vector<std::int32_t>{35, 36, 37};
  save.FlagIdSet = std::vector<std::int64_t>{(std::int64_t{1} << 40) + 36, 2147483648, -36};
  save.PersistentEventCharacters =
      std::vector<PersistentEventCharacterT>{{29, 10000000037, 3.5f, 0.0f, -4.5f, -90}};
  save.Affections = std::vector<AffectionT>{{38, 100}, {39, 0}};
  save.FloatValue39 = 39.5f;
  save.BodyIdListA = std::vector<std::int32_t>{40, 41};
  save.IntValue41 = 41;
  save.SavedMapId = 29;
  save.IntValue43 = 43;
  save.IntValue44 = 44;
  save.IntValue45 = 45;
  save.IntValue46 = 46;
  save.IntList47 = std::nullopt;
  save.CurrentPlayRecord = std::make_shared<PlayRecordT>(FullPlayRecord());
  save.BoolValue49 = true;
  save.FoodEffect = std::make_shared<FoodEffectEntityT>(
      FoodEffectEntityT{0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f, 11.5f});
  save.IntValue51 = -1;
  save.FormatVersion = 8;
  save.IntList53 = std::vector<std::int32_t>{};
  save.BodyTagIds = std::vector<std::string>{"tag.54"};
  save.MilestoneOverNine = false;
  save.FlagStringSetA = std::nullopt;
  save.IntValue57 = -1;
  save.BrokenMapObjectList = std::vector<BrokenMapObjectsT>{{58, true, "crate.58"}, {59, false, ""},
                                                            {60, true, std::nullopt}};
  save.BodyIdListB = std::vector<std::int32_t>{59};
  // Members in order: IdList filled, IntFlags filled, StringFlags missing, ExtraIdList empty.
  save.Rollback = std::make_shared<RollbackDataT>(
      RollbackDataT{std::vector<std::int32_t>{60, 61}, std::vector<IntFlagT>{{"r", 1}}, std::nullopt,
                    std::vector<std::int32_t>{}});
  save.LongValue61 = -1;
  save.CharacterFoods = std::vector<CharacterFoodDataT>{{62, std::vector<std::int32_t>{7, 7, 8}, -1},
                                                        {63, std::vector<std::int32_t>{}, 0}};
  save.CharaKillCounts = std::vector<CharaKillCountT>{{10000000063, 63}};
  save.ModeLevel = 2;
  save.ItemListA = std::vector<std::int32_t>{65};
  save.RevExpRecord = std::make_shared<RevExpT>(RevExpT{66, 6600});
  save.ItemListB = std::vector<std::int32_t>{67, 68};
  save.IsQuestActive = true;
  save.CappedTotal = 999999;
  save.FloatValue70 = 1.0f;
  return save;
}

inline SystemSaveDataBufferT FullSystemSave() {
  SystemSaveDataBufferT save;
  save.Reserved0 = -1;
  save.Channel3Volume = 100;
  save.Channel2Volume = 81;
  save.Channel6Volume = 82;
  save.Channel8Volume = 83;
  save.Channel1Volume = 144;
  save.Channel9Volume = 84;
  save.SliderValue7 = 70;
  save.VibrationEnabled = true;
  save.DecalEffectsEnabled = false;
  save.Value10 = 10;
  // Must be present, because a damage test overwrites the length of this text. The empty text
  // below is a stored item, not a missing one.
  save.LocaleCode = "ja-JP";
  save.KeyBindingOverrides = "";
  save.ResolutionIndex = 5;
  save.FormatVersion = 8;
  save.FullScreen = true;
  save.OptionChoice16 = 3;
  save.GameCleared = true;
  save.TargetFrameRate = 144;
  save.VSyncEnabled = false;
  return save;
}

}  // namespace orvane::testing
