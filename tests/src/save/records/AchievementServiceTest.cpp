/*
 * Drives the achievement service through its report, check and load calls, then compares the
 * identifiers waiting in its queue with an exact list, so both the set and the order matter.
 * Counter reports carry their value with them, while the checks read shared state that a test
 * prepares first: the flag store, the quest collection, the body lists, the status registry, the
 * bound play record and the master data from rectest::Host. An exact comparison holds only if the
 * queue starts empty.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "save/AchievementService.h"
#include "save/GameSaveData.h"
#include "save/PlayRecords.h"
#include "save/SaveManager.h"
#include "src/save/service/SaveServiceFixture.h"
#include "src/save/records/RecordsFixture.h"

namespace {

using namespace orvane;
using rectest::Ach;
using rectest::Queued;
using Ids = std::vector<std::string>;

std::shared_ptr<AchievementService> Service() { return AchievementService::Instance(); }

TEST(AchievementService, IdentifiersAreTheEnumerationNames) {
  EXPECT_EQ(AchievementName(AchievementId::ACH_00), "ACH_00");
  EXPECT_EQ(AchievementName(56), "ACH_56");
}

TEST(AchievementService, TrackerACountersUnlockAtTheirThresholds) {
  auto s = Service();
  s->ReportRecord21(1);
  s->ReportRecord21(2);
  s->ReportRecord21(100);
  s->ReportMoneyEarned(999999);
  s->ReportMoneyEarned(1000000);
  s->ReportValue(29);
  s->ReportValue(30);
  // Record 17 gives Ach(43) when the report is exactly 100; the 101 here adds nothing.
  s->ReportRecord17(101);
  // This value does not fit in 32 bits, so it has to arrive as a 64-bit number to be found; 42 has
  // no mapping and adds nothing.
  s->UnlockMapped(13100023500);
  s->UnlockMapped(42);
  EXPECT_EQ(Queued(), (Ids{Ach(14), Ach(15), Ach(44), Ach(45), Ach(24)}));
}

TEST(AchievementService, TrackerBKindRuleUsesThePlayersBodyKind) {
  auto s = Service();
  s->ReportKindCount(100);  // no battle context
  AchievementTrackerB::SetPlayerBodyKindQuery([] { return std::optional<std::int32_t>(12); });
  s->ReportKindCount(99);
  s->ReportKindCount(100);
  s->ReportKindCount(101);
  AchievementTrackerB::SetPlayerBodyKindQuery([] { return std::optional<std::int32_t>(7); });
  s->ReportKindCount(100);
  s->ReportDefeatCount(100);
  s->ReportRecord15(1);
  // 40 is reported twice above 99; the queue keeps an identifier that already waits once.
  EXPECT_EQ(Queued(), (Ids{Ach(40), Ach(36), Ach(32)}));
  // The query is static; left set, it would hand body kind 7 to whichever test runs next.
  AchievementTrackerB::SetPlayerBodyKindQuery(nullptr);
}

TEST(AchievementService, FlagMapAndDirectUnlocks) {
  auto s = Service();
  EXPECT_TRUE(s->UnlockByFlagName(AchievementFlagMap::FlagNames[9]));
  EXPECT_TRUE(s->UnlockByFlagName(AchievementFlagMap::FlagNames[10]));
  EXPECT_FALSE(s->UnlockByFlagName("NotAnAchievementFlag"));
  EXPECT_FALSE(s->CheckCount(1));
  EXPECT_TRUE(s->CheckCount(2));
  // Three calls above returned true and Unlock56 follows, yet only three identifiers wait at the
  // end: a true result does not promise a new entry.
  s->Unlock56();
  EXPECT_EQ(Queued(), (Ids{Ach(9), Ach(50), Ach(56)}));
}

TEST(AchievementService, EndingFlagsAreCheckedInTheFlagStore) {
  GameState::Flags.AddSeenMark(AchievementFlagMap::F14());
  Service()->CheckFlagAchievements();
  EXPECT_EQ(Queued(), Ids{Ach(12)});
}

TEST(AchievementService, TheTitleChecksTheEndingFlagsOfTheSlotZeroSave) {
  const std::string folder = orvane::testing::MakeDataFolder();
  // The path is set before Initialize so that the save lands in this test's own folder, which is
  // removed at the end.
  engine::Application::SetPersistentDataPath(folder);
  ASSERT_TRUE(SaveManager::Initialize());
  Service()->CheckSlot0Save();  // no cached save
  auto save = std::make_shared<GameSaveData>(0);
  save->SetSecondaryFlagCounter("Other", 1);
  // The flags are read from the save's secondary counters here, not from the live flag store. F14
  // gives Ach(12), the ModeLevel of 2 gives Ach(50), and the unrelated counter gives nothing.
  save->SetSecondaryFlagCounter(AchievementFlagMap::F14(), 1);
  save->ModeLevel = 2;
  ASSERT_TRUE(SaveManager::Save(save));
  std::shared_ptr<GameSaveData> loaded;
  ASSERT_TRUE(SaveManager::TryLoad(0, loaded));
  Service()->CheckSlot0Save();
  EXPECT_EQ(Queued(), (Ids{Ach(12), Ach(50)}));
  std::filesystem::remove_all(folder);
}

TEST(AchievementService, QuestTablesUnlockTheFirstAndAllCollected) {
  ASSERT_TRUE(rectest::Host());
  GameState::Collection.Register(1, false);
  GameState::Collection.MarkCleared(1, false);
  Service()->CheckQuestTableA();
  EXPECT_EQ(Queued(), Ids{Ach(51)});
  GameState::Collection.Register(2, false);
  GameState::Collection.MarkCleared(2, false);
  Service()->CheckQuestTableA();
  EXPECT_EQ(Queued(), (Ids{Ach(51), Ach(52)}));
}

TEST(AchievementService, AMissingQuestTableIsNotAllCollectedButAnEmptyOneIs) {
  // Without master data Ach(51) is queued although this test cleared nothing, but Ach(52) is held
  // back. An empty table leaves no quest uncleared, so Ach(52) follows on the second check. Table
  // B is absent and gives Ach(53) alone.
  Service()->CheckQuestTableA();  // no master data at all
  EXPECT_EQ(Queued(), Ids{Ach(51)});
  rectest::Tables tables;
  tables.quests.clear();
  ASSERT_TRUE(rectest::Host(tables));  // an empty quest table and no residual-thoughts table
  Service()->CheckQuestTableA();
  Service()->CheckQuestTableB();
  EXPECT_EQ(Queued(), (Ids{Ach(51), Ach(52), Ach(53)}));
}

TEST(AchievementService, CollectionNeedsTwoHundredObtainedCollectibleBodies) {
  rectest::Tables tables;
  tables.bodies.clear();
  for (int i = 0; i < 200; ++i) tables.bodies.push_back(rectest::Body(1000 + i, true, 5000 + i));
  tables.bodies.push_back(rectest::Body(999, false, 4999));
  ASSERT_TRUE(rectest::Host(tables));
  GameState::BodyIdListB.push_back(4999);  // not collectible
  // After this loop the list has 200 entries, 4999 and 5000 to 5198, but only 199 belong to
  // collectible bodies, so nothing unlocks until 5199 joins. The test sets no status or flag: an
  // entry in the list is enough.
  for (int i = 0; i < 199; ++i) GameState::BodyIdListB.push_back(5000 + i);
  Service()->CheckCollection();
  EXPECT_TRUE(Queued().empty());
  GameState::BodyIdListB.push_back(5199);
  Service()->CheckCollection();
  EXPECT_EQ(Queued(), Ids{Ach(46)});
}

TEST(AchievementService, CollectionCountsBodiesByStatusFlagsOrObtainedFlag) {
  rectest::Tables tables;
  tables.bodies.clear();
  for (int i = 1; i <= 7; ++i) tables.bodies.push_back(rectest::Body(i, true, 100 + i));
  tables.bodies[3].ObtainedFlagKey = "GotFour";
  tables.bodies[4].ObtainedFlagKey = "GotFive";
  tables.bodies[5].ObtainedFlagKey = "GotSix";
  tables.bodies[6].ObtainedFlagKey = "GotSeven";
  ASSERT_TRUE(rectest::Host(tables));
  GameState::Flags.SetTotal("GotFour", 0);  // a total, even at 0, marks the body obtained
  GameState::Flags.SetTotal("GotFive", 1);
  GameState::Flags.AddSeenMark("GotSix");   // a seen mark is no total
  GameState::Flags.SetCount("GotSeven", 2, true);  // nor is a plain counter
  auto registry = CharacterStatusRegistry::Instance();
  auto status = [](bool first, bool second) {
    auto s = std::make_shared<CharacterStatus>();
    s->HasBeenUsed = first;
    s->ExtraFlag = second;
    return s;
  };
  registry->RegisterStatus(1, status(true, false));   // counted
  registry->RegisterStatus(2, status(false, true));   // counted
  registry->RegisterStatus(3, status(false, false));  // not obtained
  registry->RegisterStatus(4, status(false, false));  // counted by its flag
  registry->RegisterStatus(6, status(false, false));  // not obtained
  registry->RegisterStatus(7, status(false, false));  // not obtained
  // Body 5 has its flag's total but no status.
  EXPECT_EQ(AchievementTrackerA::CountCollected(), 3);
}

TEST(AchievementService, ObtainedFlagsCountByTheirTotalsAtTwoHundredBodies) {
  rectest::Tables tables;
  tables.bodies.clear();
  for (int i = 0; i < 200; ++i) {
    tables.bodies.push_back(rectest::Body(1000 + i, true, 5000 + i));
    tables.bodies.back().ObtainedFlagKey = "Got" + std::to_string(i);
  }
  ASSERT_TRUE(rectest::Host(tables));
  auto registry = CharacterStatusRegistry::Instance();
  // A default status adds nothing by itself, but it must exist for the flag totals below to count.
  for (int i = 0; i < 200; ++i) registry->RegisterStatus(1000 + i, std::make_shared<CharacterStatus>());
  for (int i = 0; i < 199; ++i) GameState::Flags.SetTotal("Got" + std::to_string(i), 0);
  GameState::Flags.SetCount("Got199", 3, true);  // a plain counter, no total
  Service()->CheckCollection();
  EXPECT_TRUE(Queued().empty()) << "199 bodies";
  GameState::Flags.SetTotal("Got199", 0);
  Service()->CheckCollection();
  EXPECT_EQ(Queued(), Ids{Ach(46)}) << "200 bodies";
}

TEST(AchievementService, ALoadUnlocksTheCheckedBodyWhenItsStatusWasUsed) {
  auto registry = CharacterStatusRegistry::Instance();
  auto used = std::make_shared<CharacterStatus>();
  used->HasBeenUsed = true;
  Service()->SyncOnLoad();
  registry->RegisterStatus(AchievementTrackerA::LoadCheckedBody, used);
  Service()->SyncOnLoad();
  EXPECT_EQ(Queued(), Ids{Ach(24)});
}

TEST(AchievementService, ReCheckAfterALoadUnlocksWhatTheSaveAlreadyMeets) {
  ASSERT_TRUE(rectest::Host());
  auto save = std::make_shared<GameSaveData>(1);
  save->CurrentPlayRecord->BodySwitchCount = 0;
  save->CurrentPlayRecord->BrokenObjectCount = 100;
  save->CurrentPlayRecord->TransitionCount = 0;
  // Bind comes first because SyncOnLoad reads the bound record; its 100 broken objects then give
  // Ach(43).
  CurrentPlayRecords().Bind(save);
  Service()->SyncOnLoad();
  Service()->CheckCollection();
  EXPECT_EQ(Queued(), Ids{Ach(43)});

  auto second = std::make_shared<GameSaveData>(2);
  second->CurrentPlayRecord->BodySwitchCount = 150;
  second->CurrentPlayRecord->TransitionCount = 3;
  second->CurrentPlayRecord->IntValue15 = 100;
  second->CurrentPlayRecord->IntValue26 = 100;
  CurrentPlayRecords().Bind(second);
  GameState::Flags.AddSeenMark(AchievementFlagMap::F1());
  GameState::Collection.Register(2, false);
  GameState::Collection.MarkCleared(2, false);
  Service()->SyncOnLoad();
  // Ach(43) still waits from the first save. The rest follow the order of the checks, not of the
  // assignments: Ach(31) from IntValue26 stands before Ach(32) from IntValue15, which was set
  // earlier. Ach(52) is absent because quest 1 is not cleared.
  EXPECT_EQ(Queued(), (Ids{Ach(43), Ach(0), Ach(14), Ach(15), Ach(31), Ach(32), Ach(33), Ach(30), Ach(51)}));
}

TEST(AchievementService, EveryFinishedScriptChecksTheCollectionUntilTheServiceIsReleased) {
  rectest::Tables tables;
  tables.bodies = {rectest::Body(1, true, 1)};
  ASSERT_TRUE(rectest::Host(tables));
  // Kept in a local so that the queue can still be asked about its disposal after the service has
  // been released.
  auto queue = Service()->Steam()->Queue();
  // One collectible body is not 200: nothing, but the check ran without fault.
  EventScriptPlayer::EventFinished().Invoke();
  EXPECT_EQ(EventScriptPlayer::EventFinished().size(), 1u);
  AchievementService::Release();
  EXPECT_TRUE(EventScriptPlayer::EventFinished().empty());
  EXPECT_TRUE(queue->IsDisposed());
  // No handler is left by now, so a script that ends after Release does not reach the released
  // service.
  EventScriptPlayer::EventFinished().Invoke();
}

}  // namespace
