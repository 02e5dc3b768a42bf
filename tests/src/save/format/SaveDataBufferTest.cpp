/*
 * Checks how the object form of a save turns into stored bytes and back. The tests pack an object,
 * look at the result through a view or its raw vtable slots, and unpack it to compare again. Three
 * rules run through them: a scalar equal to its default is not stored, a missing text or member
 * table stays missing, and a missing list comes back as an empty one. That last rule is why a
 * first conversion may change the bytes and a second may not.
 */
#include <gtest/gtest.h>

#include "SaveFixtures.h"
#include "SaveViewMatchers.h"

namespace orvane::testing {
namespace {

// Throws rather than using ASSERT, which only works in functions returning void; the exception
// fails the running test. The reference points into bytes, so they must outlive it.
const save::SaveDataBuffer& Root(const Bytes& bytes) {
  const auto* root = SaveBufferReader::GetRootAsSaveDataBuffer(bytes);
  if (root == nullptr) throw std::runtime_error("buffer does not verify");
  return *root;
}

TEST(SaveDataBufferTest, FullSaveRoundTripsAndIsByteStableAfterTheFirstConversion) {
  const SaveDataBufferT original = FullSave();
  const Bytes first = PackToBytes(original);
  ExpectMatches(Root(first), original, Form::Packed);

  const SaveDataBufferT unpacked = SaveDataBufferT::UnPack(Root(first));
  ExpectMatches(Root(first), unpacked, Form::Unpacked);

  // Missing lists come back as empty lists, so the second buffer stores them as empty vectors;
  // from then on a conversion changes nothing.
  const Bytes second = PackToBytes(unpacked);
  const Bytes third = PackToBytes(SaveDataBufferT::UnPack(Root(second)));
  EXPECT_EQ(second, third);
  // The first buffer left out the seven lists that are missing in the fixture, while the second
  // stores them with length 0.
  EXPECT_NE(first, second);

  // Filling those lists by hand must give the same bytes as one round trip. Missing texts such as
  // StringValue21 are left alone, because unpacking keeps them missing.
  SaveDataBufferT noMissingLists = FullSave();
  noMissingLists.SecondaryFlagCounters.emplace();
  noMissingLists.CollectionListC.emplace();
  noMissingLists.IntList47.emplace();
  noMissingLists.FlagStringSetA.emplace();
  noMissingLists.CurrentPlayRecord->FoodCounts.emplace();
  noMissingLists.CurrentPlayRecord->SkillCounts->at(2).Counts.emplace();
  noMissingLists.Rollback->StringFlags.emplace();
  EXPECT_EQ(PackToBytes(noMissingLists), second);
}

TEST(SaveDataBufferTest, MissingAndEmptyListsAndTextsStayApart) {
  const Bytes bytes = PackToBytes(FullSave());
  const auto& root = Root(bytes);
  EXPECT_EQ(root.IntList47(), nullptr);
  ASSERT_NE(root.IntList53(), nullptr);
  EXPECT_EQ(root.IntList53()->size(), 0u);
  EXPECT_EQ(root.StringValue21(), nullptr);
  ASSERT_NE(root.TargetKeyName(), nullptr);
  EXPECT_EQ(root.TargetKeyName()->size(), 0u);
  EXPECT_EQ(root.CurrentPlayRecord()->FoodCounts(), nullptr);
  EXPECT_NE(root.CurrentPlayRecord()->ItemCounts(), nullptr);

  // Unpacking drops the difference for lists but keeps it for texts, at the root and inside member
  // tables: IntList47 and IntList53 both end as empty lists, while StringValue21 stays nullopt and
  // TargetKeyName stays "".
  const SaveDataBufferT unpacked = SaveDataBufferT::UnPack(root);
  EXPECT_EQ(unpacked.IntList47, std::vector<std::int32_t>{});
  EXPECT_EQ(unpacked.StringValue21, std::nullopt);
  EXPECT_EQ(unpacked.TargetKeyName, "");
  EXPECT_EQ(unpacked.TextTableAEntries->at(1).Name, "");
  EXPECT_EQ(unpacked.TextTableAEntries->at(2).Name, std::nullopt);
  EXPECT_EQ(unpacked.BrokenMapObjectList->at(1).ObjectName, "");
  EXPECT_EQ(unpacked.BrokenMapObjectList->at(2).ObjectName, std::nullopt);
  EXPECT_EQ(unpacked.CurrentPlayRecord->FoodCounts, std::vector<FoodCountPairT>{});
  EXPECT_EQ(unpacked.Rollback->StringFlags, std::vector<StringFlagT>{});
}

TEST(SaveDataBufferTest, ListsKeepOrderAndWideIds) {
  const SaveDataBufferT unpacked = SaveDataBufferT::UnPack(Root(PackToBytes(FullSave())));
  EXPECT_EQ(unpacked.IntList30, (std::vector<std::int32_t>{30, -30, 0}));
  // 2147483648 is one more than a 32-bit signed integer can hold, and 2^40 + 36 is larger still,
  // so narrowing ids to 32 bits would fail here.
  EXPECT_EQ(unpacked.FlagIdSet,
            (std::vector<std::int64_t>{(std::int64_t{1} << 40) + 36, 2147483648, -36}));
  EXPECT_EQ(unpacked.FlagStringSetB, (std::vector<std::string>{"set.b1", "", "set.b3"}));
  EXPECT_EQ(unpacked.CharacterFoods->at(0).FoodIds, (std::vector<std::int32_t>{7, 7, 8}));
  EXPECT_EQ(unpacked.PersistentEventCharacters->at(0).YawDegrees, -90);
}

TEST(SaveDataBufferTest, FreshObjectStoresNothingAndReadsDefaults) {
  const SaveDataBufferT fresh;
  EXPECT_EQ(fresh.Reserved0, -1);
  EXPECT_FALSE(fresh.IntList30.has_value());
  EXPECT_EQ(fresh.CurrentPlayRecord, nullptr);

  const Bytes bytes = PackToBytes(fresh);
  // No slot is stored, and yet Reserved0 reads -1 below: that default comes from the getter, not
  // from the bytes.
  EXPECT_TRUE(StoredRootSlots(bytes).empty());
  const auto& root = Root(bytes);
  EXPECT_EQ(root.Reserved0(), -1);
  EXPECT_EQ(root.FormatVersion(), 0);
  EXPECT_EQ(root.SaveTimeTicks(), 0);
  EXPECT_FALSE(root.IsQuestActive());

  const SaveDataBufferT unpacked = SaveDataBufferT::UnPack(root);
  EXPECT_EQ(unpacked.Reserved0, -1);
  EXPECT_EQ(unpacked.LastMap, nullptr);
  EXPECT_EQ(unpacked.Rollback, nullptr);
  EXPECT_EQ(unpacked.StringValue21, std::nullopt);
  // All 26 lists present and empty.
  for (const auto* list : {&unpacked.IntList30, &unpacked.CollectionListA, &unpacked.CollectionListB,
                           &unpacked.CollectionListC, &unpacked.CollectionListD, &unpacked.BodyIdListA,
                           &unpacked.IntList47, &unpacked.IntList53, &unpacked.BodyIdListB,
                           &unpacked.ItemListA, &unpacked.ItemListB}) {
    // The element is an optional, and comparing it with a vector is true only if it holds a value,
    // so a missing list would fail here.
    EXPECT_EQ(*list, std::vector<std::int32_t>{});
  }
  EXPECT_EQ(unpacked.FlagIdSet, std::vector<std::int64_t>{});
  for (const auto* list : {&unpacked.FlagStringSetB, &unpacked.BodyTagIds, &unpacked.FlagStringSetA}) {
    EXPECT_EQ(*list, std::vector<std::string>{});
  }
  for (const auto* list :
       {&unpacked.TextTableAEntries, &unpacked.TextTableCEntries, &unpacked.TextTableBEntries}) {
    EXPECT_EQ(*list, std::vector<StringFlagT>{});
  }
  for (const auto* list : {&unpacked.FlagCounters, &unpacked.SecondaryFlagCounters}) {
    EXPECT_EQ(*list, std::vector<IntFlagT>{});
  }
  EXPECT_EQ(unpacked.CharaStatuses, std::vector<CharaStatusEntityT>{});
  EXPECT_EQ(unpacked.PersistentEventCharacters, std::vector<PersistentEventCharacterT>{});
  EXPECT_EQ(unpacked.Affections, std::vector<AffectionT>{});
  EXPECT_EQ(unpacked.BrokenMapObjectList, std::vector<BrokenMapObjectsT>{});
  EXPECT_EQ(unpacked.CharacterFoods, std::vector<CharacterFoodDataT>{});
  EXPECT_EQ(unpacked.CharaKillCounts, std::vector<CharaKillCountT>{});
}

TEST(SaveDataBufferTest, FieldsAtTheirDefaultAreNotStored) {
  SaveDataBufferT save = FullSave();
  save.PlayTimeSeconds = 0.0f;
  save.SaveTimeTicks = 0;
  save.BoolValue49 = false;
  save.MilestoneOverNine = true;
  save.IsQuestActive = false;
  const Bytes bytes = PackToBytes(save);
  const auto slots = StoredRootSlots(bytes);
  // Slot numbers follow the field order of the root table. Slots 0, 1, 2, 49 and 68 hold values
  // equal to their default, and 21, 47 and 56 are missing fields.
  for (int slot : {0, 1, 2, 49, 68, 21, 47, 56}) EXPECT_FALSE(slots.contains(slot)) << slot;
  // Present but empty items count as stored: 18 and 53 are empty lists and 23 is an empty text.
  // Slot 61 holds -1, which is not its default.
  for (int slot : {3, 16, 18, 23, 52, 53, 55, 61, 70}) EXPECT_TRUE(slots.contains(slot)) << slot;
  ExpectMatches(Root(bytes), save, Form::Packed);
}

// A file written with fewer slots: everything past the end of its vtable reads its default.
TEST(SaveDataBufferTest, ShortVtableReadsDefaultsBeyondItsEnd) {
  flatbuffers::FlatBufferBuilder builder;
  const auto start = builder.StartTable();
  // SaveTimeTicks is slot 1, so the vtable ends after two entries and is 4 + 2 * 2 = 8 bytes long.
  // The last argument is the default; 42 differs from it and is therefore written.
  builder.AddElement<std::int64_t>(save::SaveDataBuffer::VT_SAVETIMETICKS, 42, 0);
  const Bytes bytes = FinishedBytes(builder, flatbuffers::Offset<save::SaveDataBuffer>(builder.EndTable(start)));

  const auto unpacked = SaveBufferReader::ReadSaveDataBuffer(bytes);
  ASSERT_TRUE(unpacked.has_value());
  EXPECT_EQ(unpacked->SaveTimeTicks, 42);
  EXPECT_EQ(unpacked->Reserved0, -1);
  EXPECT_EQ(unpacked->FormatVersion, 0);
  EXPECT_EQ(unpacked->FloatValue70, 0.0f);
  EXPECT_EQ(unpacked->ItemListB, std::vector<std::int32_t>{});
  EXPECT_EQ(unpacked->RevExpRecord, nullptr);
}

TEST(SaveDataBufferTest, MemberTableDefaultsFromTheirParts) {
  SaveDataBufferT save;
  // The DishId default is 0, unlike the -1 of Reserved0 at the root, so -1 takes up a slot and 0
  // does not.
  save.CharacterFoods = std::vector<CharacterFoodDataT>{{1, std::nullopt, -1}, {2, std::nullopt, 0}};
  save.CharaStatuses = std::vector<CharaStatusEntityT>{{}};
  save.CharaStatuses->at(0).CharaId = 5;
  save.FlagCounters = std::vector<IntFlagT>{{"zero", 0}};
  save.TextTableAEntries = std::vector<StringFlagT>{{std::nullopt, "v"}};
  save.CurrentPlayRecord = std::make_shared<PlayRecordT>();
  const Bytes bytes = PackToBytes(save);
  const auto& root = Root(bytes);

  EXPECT_EQ(StoredSlots(root.CharacterFoods()->Get(0)), (std::set<int>{0, 2}));  // -1 is stored
  EXPECT_EQ(StoredSlots(root.CharacterFoods()->Get(1)), (std::set<int>{0}));     // 0 is not
  EXPECT_EQ(StoredSlots(root.CharaStatuses()->Get(0)), (std::set<int>{0}));      // nor a zero position
  EXPECT_EQ(StoredSlots(root.FlagCounters()->Get(0)), (std::set<int>{0}));
  EXPECT_EQ(StoredSlots(root.TextTableAEntries()->Get(0)), (std::set<int>{1}));
  EXPECT_TRUE(StoredSlots(root.CurrentPlayRecord()).empty());  // no vectors from a fresh record

  const SaveDataBufferT unpacked = SaveDataBufferT::UnPack(root);
  EXPECT_EQ(unpacked.CharacterFoods->at(0).DishId, -1);
  EXPECT_EQ(unpacked.CharacterFoods->at(1).DishId, 0);
  EXPECT_EQ(unpacked.CharaStatuses->at(0).PositionX, 0.0f);
  EXPECT_EQ(unpacked.FlagCounters->at(0).Value, 0);
  EXPECT_EQ(unpacked.TextTableAEntries->at(0).Name, std::nullopt);
  const PlayRecordT& record = *unpacked.CurrentPlayRecord;
  EXPECT_TRUE(record.BodyCounts && record.ItemCounts && record.FoodCounts && record.SkillCounts);
  EXPECT_TRUE(record.BodyCounts->empty() && record.SkillCounts->empty());
}

TEST(SaveDataBufferTest, RavExpConvertsLikeTheOtherTables) {
  const Bytes bytes = PackToBytes(RavExpT{3, -4});
  EXPECT_EQ(RavExpT::UnPack(*flatbuffers::GetRoot<save::RavExp>(bytes.data())), (RavExpT{3, -4}));
}

TEST(SaveDataBufferTest, NullObjectPacksToOffsetZero) {
  flatbuffers::FlatBufferBuilder builder;
  // Offset 0 stands for no table. The builder must stay empty too, so the null check has to come
  // before anything is written.
  EXPECT_EQ(SaveDataBufferT::Pack(builder, nullptr).o, 0u);
  EXPECT_EQ(PlayRecordT::Pack(builder, nullptr).o, 0u);
  EXPECT_EQ(builder.GetSize(), 0u);
}

TEST(SaveDataBufferTest, UnPackToOverwritesEveryMember) {
  const Bytes bytes = PackToBytes(SaveDataBufferT{});
  // The target starts full so that a member left untouched by UnPackTo would show up in the packed
  // bytes, for example LastMap, which has to become null.
  SaveDataBufferT target = FullSave();
  SaveDataBufferT::UnPackTo(Root(bytes), target);
  EXPECT_EQ(PackToBytes(target), PackToBytes(SaveDataBufferT::UnPack(Root(bytes))));
}

}  // namespace
}  // namespace orvane::testing
