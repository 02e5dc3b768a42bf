/*
 * Takes a snapshot of the global game state, changes the state as further play would, restores it
 * and compares what went back with what was kept. The restore reads quest tables from the master
 * data host to decide which counters and bodies survive, and it reports to the HUD's chart holder.
 * The last test covers the other way into the snapshot, where tracked milestone flags and a body
 * number are recorded without a capture. The state is static, so the tests run on a fixture that
 * gives them a fresh one.
 */
#include "foundation/state/GameState.h"

#include "event/player/EventScriptPlayer.h"
#include "event/commands/MilestoneFlagTable.h"
#include "support/GameStateFixture.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/QuestChara.h"
#include "masterdata/tables/QuestEventlist.h"
#include "save/RollbackDataExtensions.h"
#include "src/masterdata/tables8/Fixtures.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <map>

namespace orvane {
namespace {

using RollbackTest = gstest::FreshGameState;
using Counters = FlagStore::CounterMap;

t8::Native<BodyData> Body(std::int64_t id, std::int32_t number) {
  t8::Native<BodyData> b;
  b.Id = id;
  b.BodyNumber = number;
  return b;
}

// The flag number doubles as a counter name in text form: flag number 501 is counted by
// incrementing "501".
t8::Native<QuestChara> QuestCharacter(std::int32_t id, std::int32_t flagNumber, std::int64_t bodyId) {
  t8::Native<QuestChara> q;
  q.Id = id;
  q.FlagNumber = flagNumber;
  q.BodyId = bodyId;
  return q;
}

t8::Native<QuestEventlist> Step(std::int32_t id, std::int32_t questId, const char* flag) {
  t8::Native<QuestEventlist> s;
  s.Id = id;
  s.QuestId = questId;
  s.FlagName = flag;
  return s;
}

// Bodies 100 -> 7 and 200 -> 8; quest characters on counters 501 (body 100), 502 (body 200) and
// 503 (a body without a row); quests 40 and 41 with one step counter each.
engine::Ref<MasterDataHost> QuestTables() {
  auto dir = mdtest::DataFolder();
  return mdtest::Host(mdtest::Set({mdtest::Catalog(
      "tables",
      {t8::Table<BodyData>(dir, {Body(100, 7), Body(200, 8)}),
       t8::Table<QuestChara>(dir, {QuestCharacter(1, 501, 100), QuestCharacter(2, 502, 200),
                                   QuestCharacter(3, 503, 999)}),
       t8::Table<QuestEventlist>(dir, {Step(1, 40, "Q40Step"), Step(2, 41, "Q41Step")})})}));
}

// Copies the table into an ordered map, so that a test can compare its whole content at once and
// an entry too many fails as well.
std::map<std::string, std::string> Texts() {
  return {GameState::TextTableA.begin(), GameState::TextTableA.end()};
}

TEST_F(RollbackTest, RestoreGoesBackToTheCaptureAndKeepsTheAcceptedQuestsProgress) {
  auto host = QuestTables();
  GameState::TextTableA.insert_or_assign(GameState::PhaseKey, GameState::SetMark);
  GameState::TextTableA.insert_or_assign("Story", "x");
  GameState::BodyIdListA = {3};
  GameState::Flags.SetTotal("T", 2);
  GameState::Flags.SetTotal("Q41Step", 9);
  GameState::CaptureRollback();

  // Play on past the checkpoint.
  GameState::TextTableA.insert_or_assign("Later", "y");
  GameState::BodyIdListA = {3, 9};
  GameState::BodyIdListB = {3, 9};
  GameState::Flags.SetTotal("T", 5);
  // Counter 501 leads to body 100 and so to number 7. Counter 503 leads to body 999, which has no
  // row, and is there to show that such a counter adds no body.
  for (const char* name : {"501", "503", "Q41Step", "Q41Step"}) GameState::Flags.Increment(name);
  GameState::Flags.SetCount("Q40Step", 4, true);
  GameState::Flags.AddMark("m");
  GameState::Flags.MarkPending("p", false);
  // Quests 40 and 41 are accepted after the capture; the step counters of accepted quests are what
  // the restore has to carry over.
  GameState::Collection.Register(40, false);
  GameState::Collection.Register(41, false);
  GameState::SpecialModeId = 8;
  GameState::TextTableB.insert_or_assign("b", "1");
  GameState::InventoryItemIds = {1};
  GameState::MarkerValues = {1, 2, 3, 4, 5};

  // The restore is expected to update the chart once, so the HUD, its sequencer and the chart
  // holder must be linked and published before it runs.
  auto hudObject = engine::GameObject::Create("Hud");
  auto hud = hudObject->AddComponent<HudRoot>();
  hud->manager = hudObject->AddComponent<HudPopupSequencer>();
  hud->manager->chartHolder = hudObject->AddComponent<HudChartHolder>();
  GlobalGameState::SetHud(hud);

  GameState::RestoreFromRollback();

  const std::string clear = GameState::ClearMark;
  // "Later" is gone and "Story" is back. The phase was captured as set but comes out clear, and
  // the event, marker and cycle keys are written as clear although the test never set them.
  EXPECT_EQ(Texts(), (std::map<std::string, std::string>{{GameState::PhaseKey, clear},
                                                          {"Story", "x"},
                                                          {GameState::EventKey, clear},
                                                          {GameState::MarkerKey4, clear},
                                                          {GameState::CycleKey, clear}}));
  EXPECT_EQ(GameState::BodyIdListA, (std::vector<std::int32_t>{3, 7})) << "the counted quest body, no body 0";
  // This list is not rolled back: the 9 gained after the capture stays and the 7 is appended,
  // whereas BodyIdListA drops its 9 first.
  EXPECT_EQ(GameState::BodyIdListB, (std::vector<std::int32_t>{3, 9, 7}));
  // T falls from 5 to its captured 2. Q40Step was not in the capture and survives with its count
  // of 4, while Q41Step ends at the captured 9 although it was counted twice since.
  EXPECT_EQ(GameState::Flags.TotalCounters, (Counters{{"T", 2}, {"Q41Step", 9}, {"Q40Step", 4}}));
  EXPECT_TRUE(GameState::Flags.Counters.empty());
  EXPECT_TRUE(GameState::Flags.PendingCounters.empty());
  EXPECT_TRUE(GameState::Flags.Marks.empty());
  EXPECT_EQ(GameState::SpecialModeId, GameState::NoSpecialMode);
  EXPECT_TRUE(GameState::TextTableB.empty());
  EXPECT_TRUE(GameState::InventoryItemIds.empty());
  // The first four values are reset and the fifth is kept.
  EXPECT_EQ(GameState::MarkerValues, (std::array<std::int32_t, 5>{0, 0, 0, 0, 5}));

  const auto& snapshot = GameState::Rollback;
  // The snapshot is brought up to date as well: it holds the restored body list and a third total,
  // Q40Step, next to the two that were captured.
  EXPECT_EQ(*snapshot.IdList, GameState::BodyIdListA);
  ASSERT_EQ(snapshot.IntFlags->size(), 3u);
  EXPECT_EQ(snapshot.IntFlags->at(2), (IntFlagT{"Q40Step", 4}));
  EXPECT_EQ(snapshot.StringFlags->size(), 5u);
  EXPECT_EQ(hud->manager->chartHolder->UpdateCount(), 1);
}

TEST_F(RollbackTest, TutorialsReadAfterTheCaptureStayReadWhileOtherTextsGoBack) {
  GameState::TextTableA.insert_or_assign("Story", "x");
  GameState::CaptureRollback();
  GameState::MarkTableValue(12);
  GameState::TextTableA.insert_or_assign("Story", "changed");
  GameState::TextTableA.insert_or_assign("Later", "y");

  GameState::RestoreFromRollback();
  EXPECT_TRUE(GameState::IsTableValuePositive(12));
  EXPECT_EQ(GameState::TextTableA.at("Story"), "x");
  EXPECT_FALSE(GameState::TextTableA.contains("Later"));
}

TEST_F(RollbackTest, RestoringASnapshotWithoutListsEmptiesInsteadOfFailing) {
  GameState::BodyIdListA = {3};
  GameState::Flags.SetTotal("T", 2);
  // No capture came before, so the snapshot has no lists to read. The four texts left are the
  // phase, event, marker and cycle entries that a restore writes by itself.
  GameState::RestoreFromRollback();
  EXPECT_TRUE(GameState::BodyIdListA.empty());
  EXPECT_TRUE(GameState::Flags.TotalCounters.empty());
  EXPECT_EQ(GameState::TextTableA.size(), 4u);
}

TEST_F(RollbackTest, LoadingRecordsTheTrackedFlagsOnceTheCapIsReached) {
  const auto player = EventScriptPlayer::Instance();
  const auto& tracked = player->LastMilestoneList();
  ASSERT_EQ(tracked.size(), 2u);
  GameState::Flags.SetTotal(tracked[0], 3);  // counter 0, total 3: recorded with 0
  GameState::Flags.SetCount(tracked[1], 0, true);
  // Gives the snapshot empty lists, which the checks below read through IntFlags and IdList.
  RollbackDataExtensions::Clear(GameState::Rollback);

  GameState::RecordTrackedFlagsInRollback();
  EXPECT_TRUE(GameState::Rollback.IntFlags->empty()) << "cap not reached";
  GameState::MilestoneCapReached = true;
  GameState::SpecialModeId = GameState::NoTrackingMode;
  GameState::RecordTrackedFlagsInRollback();
  EXPECT_TRUE(GameState::Rollback.IdList->empty()) << "mode 10 records nothing";

  GameState::SpecialModeId = GameState::NoSpecialMode;
  GameState::RecordTrackedFlagsInRollback();
  // The counter moves from 0 to 6 between two recordings, yet the entry keeps its first value, and
  // the cap's body number is not added again either. The second tracked flag, set to 0, gets no
  // entry.
  GameState::Flags.SetCount(tracked[0], 6, true);
  GameState::RecordTrackedFlagsInRollback();
  EXPECT_EQ(*GameState::Rollback.IntFlags, (std::vector<IntFlagT>{{tracked[0], 0}})) << "a name is recorded once";
  EXPECT_EQ(*GameState::Rollback.IdList, (std::vector<std::int32_t>{GameState::CapBodyNumber}));

  // Without a milestone table there are no flags to record, but the body number still goes in: the
  // two records do not depend on each other.
  player->SetMilestoneTable(nullptr);
  RollbackDataExtensions::Clear(GameState::Rollback);
  GameState::RecordTrackedFlagsInRollback();
  EXPECT_TRUE(GameState::Rollback.IntFlags->empty());
  EXPECT_EQ(*GameState::Rollback.IdList, (std::vector<std::int32_t>{GameState::CapBodyNumber}));
}

}  // namespace
}  // namespace orvane
