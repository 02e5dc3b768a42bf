/*
 * Exercises the play record service against the record it holds: increments that stop at a cap,
 * sums that clamp, count lists kept per id, and summaries that name the largest entry. Bind is the
 * central step. It makes the save's record the live one, or resets to a fresh record when the save
 * has none, and fills the count lists from the master data, so the tables must be hosted before
 * it. Increments then write straight into that record, and several report the new value to the
 * achievement service, whose queue some tests read.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/state/GameState.h"
#include "save/GameSaveData.h"
#include "save/PlayRecordService.h"
#include "src/save/records/RecordsFixture.h"

namespace {

using namespace orvane;
using rectest::Ach;
using rectest::Queued;

// Pairs an increment method with the record field it raises, both as member pointers, so that one
// loop can run the same checks on each counter. The name only labels a failure in the trace.
struct CounterCase {
  const char* name;
  void (PlayRecordService::*increment)();
  std::int32_t PlayRecordT::*field;
  std::int32_t cap;
};

// Defeats, transitions and body switches stop at 999999, the other counters at 9999. The cap test
// covers a counter only if it has a row here.
const CounterCase kCounters[] = {
    {"2", &PlayRecordService::IncrementRecord2, &PlayRecordT::DefeatCount, 999999},
    {"3", &PlayRecordService::IncrementRecord3, &PlayRecordT::DefeatCountKindGroupA, 999999},
    {"4", &PlayRecordService::IncrementRecord4, &PlayRecordT::DefeatCountKindGroupB, 999999},
    {"5", &PlayRecordService::IncrementRecord5, &PlayRecordT::DefeatCountKindGroupC, 999999},
    {"6", &PlayRecordService::IncrementRecord6, &PlayRecordT::DefeatCountKindGroupD, 999999},
    {"7", &PlayRecordService::IncrementRecord7, &PlayRecordT::DefeatCountKindGroupE, 999999},
    {"8", &PlayRecordService::IncrementRecord8, &PlayRecordT::DefeatCountKind7, 999999},
    {"9", &PlayRecordService::IncrementRecord9, &PlayRecordT::DefeatCountKind8, 999999},
    {"10", &PlayRecordService::IncrementRecord10, &PlayRecordT::TransitionCount, 999999},
    {"11", &PlayRecordService::IncrementRecord11, &PlayRecordT::IntValue11, 9999},
    {"14", &PlayRecordService::IncrementRecord14, &PlayRecordT::IntValue14, 9999},
    {"15", &PlayRecordService::IncrementRecord15, &PlayRecordT::IntValue15, 9999},
    {"16", &PlayRecordService::IncrementRecord16, &PlayRecordT::IntValue16, 9999},
    {"17", &PlayRecordService::IncrementRecord17, &PlayRecordT::BrokenObjectCount, 9999},
    {"19", &PlayRecordService::IncrementRecord19, &PlayRecordT::CycleAdvanceCount, 9999},
    {"20", &PlayRecordService::IncrementRecord20, &PlayRecordT::IntValue20, 9999},
    {"21", &PlayRecordService::IncrementRecord21, &PlayRecordT::BodySwitchCount, 999999},
    {"26", &PlayRecordService::IncrementRecord26, &PlayRecordT::IntValue26, 9999},
};

TEST(PlayRecordService, EveryCounterCountsUpToItsCapAndStaysThere) {
  for (const CounterCase& c : kCounters) {
    SCOPED_TRACE(std::string("IncrementRecord") + c.name);
    PlayRecordService service;
    PlayRecordT& record = *service.Record();
    (service.*c.increment)();
    EXPECT_EQ(record.*c.field, 1);
    // Starting one below the cap reaches the edge without up to 999999 calls: the next step lands
    // on the cap and two more must leave it there.
    record.*c.field = c.cap - 1;
    (service.*c.increment)();
    EXPECT_EQ(record.*c.field, c.cap);
    (service.*c.increment)();
    (service.*c.increment)();
    EXPECT_EQ(record.*c.field, c.cap);
    // A save may carry any value; the step never wraps.
    record.*c.field = INT32_MAX;
    (service.*c.increment)();
    // A value already above the cap is pulled down to it; a plain add to INT32_MAX would overflow.
    EXPECT_EQ(record.*c.field, c.cap);
  }
}

TEST(PlayRecordService, ElevenThousandIncrementsFromZeroStopAtTheCap) {
  PlayRecordService service;
  for (int i = 0; i < 10000; ++i) service.IncrementRecord11();
  EXPECT_EQ(service.Record()->IntValue11, 9999);
}

TEST(PlayRecordService, CountersReportTheirNewValueToTheAchievementService) {
  PlayRecordService service;
  PlayRecordT& record = *service.Record();
  // The field starts one below the threshold, so the report must carry the value after the step:
  // 100, not 99, gives Ach(43). The queue then lists the unlocks in call order.
  record.BrokenObjectCount = 99;
  service.IncrementRecord17();  // 100
  record.IntValue20 = 9;
  service.IncrementRecord20();  // 10
  service.IncrementRecord21();  // 1
  service.IncrementRecord15();  // 1
  record.DefeatCount = 999;
  service.IncrementRecord2();  // 1000
  record.IntValue26 = 99;
  service.IncrementRecord26();  // 100
  EXPECT_EQ(Queued(), (std::vector<std::string>{Ach(43), Ach(13), Ach(14), Ach(32), Ach(37), Ach(31)}));
}

TEST(PlayRecordService, MoneyEarnedClampsBothWaysAfterReporting) {
  PlayRecordService service;
  service.AddMoneyEarned(-5);
  EXPECT_EQ(service.Record()->MoneyEarned, -5);
  service.Record()->MoneyEarned = 0;
  service.AddMoneyEarned(999999);
  EXPECT_TRUE(Queued().empty());
  // Each grant starts again from 0. The 999999 above is one short of Ach(44), while 100000000 is
  // one past the limit of 99999999, so the unlock comes and the stored total is cut.
  service.Record()->MoneyEarned = 0;
  service.AddMoneyEarned(100000000);
  EXPECT_EQ(service.Record()->MoneyEarned, 99999999);
  EXPECT_EQ(Queued(), std::vector<std::string>{Ach(44)});
  service.Record()->MoneyEarned = 0;
  service.AddMoneyEarned(-100000000);
  EXPECT_EQ(service.Record()->MoneyEarned, -99999999);
  // A grant that would overflow the total still clamps.
  service.Record()->MoneyEarned = 99999999;
  // The true sum, 99999999 + 2147483647 = 2247483646, is more than an int32 can hold, so it has to
  // be bounded before it is stored.
  service.AddMoneyEarned(INT32_MAX);
  EXPECT_EQ(service.Record()->MoneyEarned, 99999999);
}

TEST(PlayRecordService, HitWeightAddsByKind) {
  PlayRecordService service;
  for (int i = 0; i < 3; ++i) service.AddHitWeight(1);
  // Kind 1 adds 0.2 per hit. The expected value is added up in the same float steps, so rounding
  // does not set the two apart.
  EXPECT_FLOAT_EQ(service.Record()->HitsTakenWeight, 0.2f + 0.2f + 0.2f);
  service.Record()->HitsTakenWeight = 0.0f;
  service.AddHitWeight(6);
  service.AddHitWeight(3);
  EXPECT_FLOAT_EQ(service.Record()->HitsTakenWeight, 0.4f + 0.1f);
}

// The service member is built before SetUp hosts the tables, so its lists have to be filled on
// Bind and not at construction. A failed Host stops the test before its body runs.
class BoundRecord : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(rectest::Host()); }
  PlayRecordService service;
};

TEST_F(BoundRecord, BindWithoutARecordResetsAndFillsTheListsInRowOrder) {
  // Fields 12 and 13 carry over from the record held before the reset, while DefeatCount goes back
  // to 0.
  service.Record()->IntValue12 = 7;
  service.Record()->IntValue13 = 8;
  service.Record()->DefeatCount = 5;
  auto save = std::make_shared<GameSaveData>(1);
  save->CurrentPlayRecord.reset();
  service.Bind(save);
  const PlayRecordT& r = *service.Record();
  EXPECT_EQ(r.IntValue12, 7);
  EXPECT_EQ(r.IntValue13, 8);
  EXPECT_EQ(r.DefeatCount, 0);
  EXPECT_EQ(r.FoodCounts, (std::vector<FoodCountPairT>{{1, 0}, {2, 0}}));
  EXPECT_EQ(r.ItemCounts, (std::vector<ItemCountPairT>{{10, 0}, {11, 0}}));
  EXPECT_EQ(r.BodyCounts, (std::vector<BodyCountPairT>{{100, 0}, {200, 0}}));
  ASSERT_TRUE(r.SkillCounts);
  ASSERT_EQ(r.SkillCounts->size(), 2u);
  EXPECT_EQ((*r.SkillCounts)[1].SkillId, 6);
  EXPECT_EQ((*r.SkillCounts)[1].Counts, std::vector<std::int32_t>{0});
}

// Reset gives every master-data row its own entry, also a row whose key an earlier row has.
TEST(PlayRecordService, ResetListsOneEntryPerRowDuplicateKeysIncluded) {
  rectest::Tables tables;
  tables.foods = {rectest::Food(1), rectest::Food(2), rectest::Food(1)};
  tables.items = {rectest::Item(10), rectest::Item(10)};
  tables.bodies = {rectest::Body(100), rectest::Body(200), rectest::Body(100)};
  tables.skills = {rectest::Skill(5), rectest::Skill(6), rectest::Skill(5)};
  ASSERT_TRUE(rectest::Host(tables));
  PlayRecordService service;
  auto save = std::make_shared<GameSaveData>(1);
  save->CurrentPlayRecord.reset();
  service.Bind(save);
  const PlayRecordT& r = *service.Record();
  EXPECT_EQ(r.FoodCounts, (std::vector<FoodCountPairT>{{1, 0}, {2, 0}, {1, 0}}));
  EXPECT_EQ(r.ItemCounts, (std::vector<ItemCountPairT>{{10, 0}, {10, 0}}));
  EXPECT_EQ(r.BodyCounts, (std::vector<BodyCountPairT>{{100, 0}, {200, 0}, {100, 0}}));
  ASSERT_TRUE(r.SkillCounts);
  ASSERT_EQ(r.SkillCounts->size(), 3u);
  EXPECT_EQ((*r.SkillCounts)[2].SkillId, 5);
  EXPECT_EQ((*r.SkillCounts)[2].Counts, std::vector<std::int32_t>{0});
  service.IncrementFoodCount(1);
  EXPECT_EQ(r.FoodCounts, (std::vector<FoodCountPairT>{{1, 1}, {2, 0}, {1, 0}})) << "the first entry counts";
}

TEST_F(BoundRecord, BindAdoptsTheSavesRecordItself) {
  auto save = std::make_shared<GameSaveData>(1);
  service.Bind(save);
  // This compares the pointers, not the contents: the service and the save share one record, so a
  // count needs no copying back before the save is written.
  EXPECT_EQ(service.Record(), save->CurrentPlayRecord);
  service.IncrementRecord10();
  EXPECT_EQ(save->CurrentPlayRecord->TransitionCount, 1);
}

// Binding used to empty the lists of the record bound before, which a cached save may still hold.
TEST_F(BoundRecord, BindingAnotherSaveLeavesTheEarlierRecordAsItWas) {
  auto first = std::make_shared<GameSaveData>(1);
  service.Bind(first);
  service.IncrementFoodCount(1);
  service.IncrementRecord10();
  auto withoutRecord = std::make_shared<GameSaveData>(2);
  withoutRecord->CurrentPlayRecord.reset();
  // This save takes the reset path, which must leave the service with a separate record rather
  // than clear the one that first still owns.
  service.Bind(withoutRecord);
  service.Bind(std::make_shared<GameSaveData>(3));
  EXPECT_EQ(first->CurrentPlayRecord->FoodCounts, (std::vector<FoodCountPairT>{{1, 1}, {2, 0}}));
  EXPECT_EQ(first->CurrentPlayRecord->TransitionCount, 1);
  service.Bind(first);
  EXPECT_EQ((*service.Record()->FoodCounts)[0].Count, 1);
}

// A new game's record has no count lists; they used to stay absent until a save and load, so
// nothing was counted.
TEST_F(BoundRecord, ANewGamesRecordCountsFromTheStart) {
  auto save = std::make_shared<GameSaveData>(1);
  ASSERT_FALSE(save->CurrentPlayRecord->FoodCounts);
  service.Bind(save);
  service.IncrementFoodCount(2);
  service.IncrementItemCount(10);
  service.IncrementBodyCount(200);
  service.CountKeyUse(5, 0);
  const PlayRecordT& r = *service.Record();
  EXPECT_EQ(r.FoodCounts, (std::vector<FoodCountPairT>{{1, 0}, {2, 1}}));
  EXPECT_EQ(r.ItemCounts, (std::vector<ItemCountPairT>{{10, 1}, {11, 0}}));
  EXPECT_EQ(r.BodyCounts, (std::vector<BodyCountPairT>{{100, 0}, {200, 1}}));
  EXPECT_EQ((*r.SkillCounts)[0].Counts, std::vector<std::int32_t>{1});
}

TEST_F(BoundRecord, ASavedRecordKeepsItsEntriesAndGainsMissingRows) {
  auto save = std::make_shared<GameSaveData>(1);
  save->CurrentPlayRecord->FoodCounts = std::vector<FoodCountPairT>{{2, 4}, {99, 3}};
  service.Bind(save);
  // Saved entries keep their place and counts, even id 99, which has no row in the tables; the
  // missing row 1 is appended at 0.
  EXPECT_EQ(service.Record()->FoodCounts, (std::vector<FoodCountPairT>{{2, 4}, {99, 3}, {1, 0}}));
}

TEST_F(BoundRecord, CountListsIgnoreUnknownIdsAndCapTheirCounts) {
  service.Bind(std::make_shared<GameSaveData>(1));
  PlayRecordT& r = *service.Record();
  service.IncrementFoodCount(77);
  EXPECT_EQ(r.FoodCounts->size(), 2u);
  service.CountKeyUse(77, 0);
  EXPECT_EQ(r.SkillCounts->size(), 2u);
  (*r.FoodCounts)[0].Count = 999999;
  service.IncrementFoodCount(1);
  EXPECT_EQ((*r.FoodCounts)[0].Count, 999999);
  (*r.FoodCounts)[0].Count = INT32_MAX;
  service.IncrementFoodCount(1);
  EXPECT_EQ((*r.FoodCounts)[0].Count, 999999);
  (*r.SkillCounts)[0].Counts = std::vector<std::int32_t>{999999};
  service.CountKeyUse(5, 0);
  EXPECT_EQ((*r.SkillCounts)[0].Counts, std::vector<std::int32_t>{999999});
  (*r.SkillCounts)[0].Counts = std::vector<std::int32_t>{INT32_MAX};
  service.CountKeyUse(5, 0);
  EXPECT_EQ((*r.SkillCounts)[0].Counts, std::vector<std::int32_t>{999999});
  // Skill 6 has a single count, so index 1 lies past its end; the call is ignored and the list
  // does not grow.
  service.CountKeyUse(6, 1);
  EXPECT_EQ((*r.SkillCounts)[1].Counts, std::vector<std::int32_t>{0});
}

TEST_F(BoundRecord, SummariesNameTheMostCountedEntryTheEarlierOnATie) {
  service.Bind(std::make_shared<GameSaveData>(1));
  // The stub puts the kind number before the key, so each expected text shows both which kind and
  // which key was asked for.
  PlayRecordService::SetNameLookup([](PlayRecordService::NameKind kind, const std::string& key) {
    return std::to_string(static_cast<int>(kind)) + ":" + key;
  });
  EXPECT_EQ(service.GetMostEatenFoodName(), "");
  EXPECT_EQ(service.GetMostUsedSkillName(), "");
  PlayRecordT& r = *service.Record();
  (*r.FoodCounts)[0].Count = 5;
  (*r.FoodCounts)[1].Count = 5;
  (*r.ItemCounts)[1].Count = 1;
  (*r.SkillCounts)[1].Counts = std::vector<std::int32_t>{3};
  (*r.SkillCounts)[0].Counts = std::vector<std::int32_t>{};
  GameState::KillCounts = {{9001, 2}, {9002, 4}};
  // Both foods stand at 5, and the earlier entry, id 1, wins.
  EXPECT_EQ(service.GetMostEatenFoodName(), "1:1");
  EXPECT_EQ(service.GetMostUsedItemName(), "0:11");
  // The empty Counts list of skill 5 must be tolerated; skill 6 wins with 3. The key passed on is
  // the text SkillSix, not the id.
  EXPECT_EQ(service.GetMostUsedSkillName(), "3:SkillSix");
  // Defeats come from GameState::KillCounts, not from the record: 4 beats 2, so 9002 is named.
  EXPECT_EQ(service.GetMostDefeatedCharacterName(), "2:9002");
  // The lookup is static, so it is cleared here to keep the stub out of later tests.
  PlayRecordService::SetNameLookup(nullptr);
}

}  // namespace
