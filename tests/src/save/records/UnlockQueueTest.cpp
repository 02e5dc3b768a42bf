/*
 * Drives the achievement unlock queue frame by frame against a test store client and checks what
 * reaches that client, in which order and how far apart. QueueUnlock only adds an identifier; the
 * sending happens in Player::Step once the queue is switched on, or at once through FlushNow. The
 * tests read the result from the recorded client calls and from what is still pending. Several of
 * them make the client's start fail first, because identifiers must then stay in the queue.
 */
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "boot/platform/SteamBootstrap.h"
#include "engine/Engine.h"
#include "event/player/EventScriptPlayer.h"
#include "save/AchievementService.h"
#include "save/SystemSaveDefaults.h"
#include "steam/SteamApi.h"
#include "steam/StoreClient.h"

namespace {

using namespace orvane;
using engine::Player;
using steam::StoreClient;

class UnlockQueue : public ::testing::Test {
protected:
  // Every test starts with an empty data folder, a reset store client and 60 frames a second. The
  // process id in the folder name keeps test binaries running side by side out of each other's
  // files.
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() / ("orvane-queue-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    StoreClient::ResetForTests();
    Player::SetFrameRate(60);
  }

  // Filters the full call log down to the achievement sets, because the log also holds the start
  // of the client and the stores. It returns copies, so a test has to call it again after more
  // frames.
  static std::vector<StoreClient::Call> Sets() {
    std::vector<StoreClient::Call> sets;
    for (const auto& call : StoreClient::Calls()) {
      if (call.Entry == "SteamAPI_ISteamUserStats_SetAchievement") sets.push_back(call);
    }
    return sets;
  }

  std::shared_ptr<SteamStatsService> steam = AchievementService::Instance()->Steam();
};

// The first identifier goes out in the first frame. The next 40 frames last about 0.67 s, ample
// for two more sends 0.1 s apart, after which the worker must have stopped by itself.
TEST_F(UnlockQueue, SendsOneIdentifierAtATimeAHundredMillisecondsApart) {
  ASSERT_TRUE(steam::SteamAPI_Init());
  steam->SetQueueValue(true);
  for (const char* name : {"ACH_01", "ACH_02", "ACH_03"}) steam->QueueUnlock(name);
  Player::Step();
  ASSERT_EQ(Sets().size(), 1u);
  EXPECT_TRUE(steam->Queue()->Running());
  Player::Step(40);
  const auto sets = Sets();
  ASSERT_EQ(sets.size(), 3u);
  for (std::size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(sets[i].Argument, "ACH_0" + std::to_string(i + 1));
  // The tiny tolerance absorbs floating-point rounding in the summed frame times. The upper bound
  // below allows two and a half frames, about 0.042 s, since a wait can only end on a frame
  // boundary.
  EXPECT_GE(sets[1].Time - sets[0].Time, 0.1 - 1e-9);
  EXPECT_GE(sets[2].Time - sets[1].Time, 0.1 - 1e-9);
  EXPECT_LT(sets[1].Time - sets[0].Time, 0.1 + 2.5 / 60);
  // Each set is followed by a store.
  const auto& calls = StoreClient::Calls();
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
    if (calls[i].Entry == "SteamAPI_ISteamUserStats_SetAchievement") {
      EXPECT_EQ(calls[i + 1].Entry, "SteamAPI_ISteamUserStats_StoreStats");
    }
  }
  EXPECT_FALSE(steam->Queue()->Running());
  EXPECT_TRUE(StoreClient::IsAchieved("ACH_03"));
}

// Two separate conditions hold the queue back. Nothing has switched it on for the first ten
// frames, and for the next ten it is on but one script command is running; a single frame is
// enough once both are gone.
TEST_F(UnlockQueue, WaitsWhileDisabledOrWhileScriptCommandsRun) {
  ASSERT_TRUE(steam::SteamAPI_Init());
  steam->QueueUnlock("ACH_05");
  Player::Step(10);
  EXPECT_TRUE(Sets().empty());
  EventScriptPlayer::Instance()->SetRunningCommandCount(1);
  steam->SetQueueValue(true);
  Player::Step(10);
  EXPECT_TRUE(Sets().empty());
  EventScriptPlayer::Instance()->SetRunningCommandCount(0);
  Player::Step();
  EXPECT_EQ(Sets().size(), 1u);
}

TEST_F(UnlockQueue, FlushSendsEvenWhileDisabled) {
  ASSERT_TRUE(steam::SteamAPI_Init());
  // No frame is stepped here, so the identifier can only have been sent inside this call, with the
  // queue still switched off.
  AchievementService::Instance()->Unlock47Now();
  EXPECT_EQ(Sets().size(), 1u);
  EXPECT_EQ(Sets()[0].Argument, "ACH_47");
}

// The pause between identifiers follows scaled time: at scale 0 thirty frames add nothing to it,
// so the second identifier stays. Back at scale 1, ten frames give about 0.167 s, which covers the
// 0.1 s pause.
TEST_F(UnlockQueue, AStoppedClockHoldsTheWorkerAfterItsFirstIdentifier) {
  ASSERT_TRUE(steam::SteamAPI_Init());
  steam->SetQueueValue(true);
  steam->QueueUnlock("ACH_01");
  steam->QueueUnlock("ACH_02");
  engine::Time::set_timeScale(0.0f);
  Player::Step(30);
  EXPECT_EQ(Sets().size(), 1u);
  engine::Time::set_timeScale(1.0f);
  Player::Step(10);
  EXPECT_EQ(Sets().size(), 2u);
}

// Identifiers used to be taken out and dropped while the client had not started.
TEST_F(UnlockQueue, IdentifiersWaitWhileTheStoreConnectionHasNotStartedTheClient) {
  steam::StoreClientSettings fails;
  fails.StartFails = true;
  StoreClient::Configure(fails);
  steam->SetQueueValue(true);
  steam->QueueUnlock("ACH_10");
  // A flush must not empty the queue either when the client cannot start.
  steam->FlushNow();
  Player::Step(20);
  EXPECT_FALSE(SteamBootstrap::Initialized());
  EXPECT_EQ(steam->Queue()->Pending().size(), 1u);
  EXPECT_FALSE(steam->Queue()->Running());
  // The client started by hand is not the store connection's: still nothing is sent.
  StoreClient::Configure({});
  ASSERT_TRUE(steam::SteamAPI_Init());
  Player::Step(5);
  EXPECT_EQ(steam->Queue()->Pending().size(), 1u);
  // A store connection that starts (a fresh process's) sends what waited.
  engine::Object::DestroyImmediate(SteamBootstrap::Instance()->gameObject().get());
  // The statics are reset after the old instance is destroyed, so the next frame makes a
  // connection that tries to start again instead of keeping the earlier failure.
  SteamBootstrap::ResetStatics();
  Player::Step();
  EXPECT_TRUE(SteamBootstrap::Initialized());
  EXPECT_TRUE(steam->Queue()->Pending().empty());
  EXPECT_TRUE(StoreClient::IsAchieved("ACH_10"));
}

// Two hundred calls leave two entries, in the order in which each identifier first arrived.
TEST_F(UnlockQueue, AnIdentifierAlreadyWaitingIsNotQueuedAgain) {
  steam::StoreClientSettings fails;
  fails.StartFails = true;
  StoreClient::Configure(fails);
  steam->SetQueueValue(true);
  for (int i = 0; i < 100; ++i) {
    steam->QueueUnlock("ACH_46");
    steam->QueueUnlock("ACH_45");
  }
  Player::Step(10);  // the client has not started: they wait
  EXPECT_EQ(steam->Queue()->Pending(), (std::deque<std::string>{"ACH_46", "ACH_45"}));
  // A store connection that starts sends what waited.
  StoreClient::Configure({});
  engine::Object::DestroyImmediate(SteamBootstrap::Instance()->gameObject().get());
  SteamBootstrap::ResetStatics();
  Player::Step(20);
  ASSERT_EQ(Sets().size(), 2u);
  // Once sent, the identifier may be queued again: the service remembers nothing.
  steam->QueueUnlock("ACH_46");
  Player::Step();
  EXPECT_EQ(Sets().size(), 3u);
}

// Dispose stops the sending but not the queueing: an identifier added afterwards is accepted and
// stays pending.
TEST_F(UnlockQueue, DisposeEndsThePumpAndKeepsTheQueue) {
  ASSERT_TRUE(steam::SteamAPI_Init());
  steam->SetQueueValue(true);
  steam->Dispose();
  steam->QueueUnlock("ACH_20");
  Player::Step(5);
  EXPECT_TRUE(Sets().empty());
  EXPECT_EQ(steam->Queue()->Pending().size(), 1u);
}

TEST_F(UnlockQueue, MaintenanceCallsAreNotMadeWhenTheStoreConnectionCannotStart) {
  steam::StoreClientSettings fails;
  fails.StartFails = true;
  StoreClient::Configure(fails);
  steam->ResetAllAchievements();
  steam->ClearAchievement("ACH_01");
  // Two maintenance calls leave one SteamAPI_Init in the log: the failed start is not tried again
  // for the second. The reset message is logged even though no reset reached the client.
  ASSERT_EQ(StoreClient::Calls().size(), 1u);
  EXPECT_EQ(StoreClient::Calls()[0].Entry, "SteamAPI_Init");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, AchievementUnlockQueue::ResetLog));
}

TEST_F(UnlockQueue, MaintenanceCallsReachTheClientWhenItRuns) {
  ASSERT_TRUE(steam::SteamAPI_Init());
  steam->QueueUnlock("ACH_01");
  // The queue is never switched on in this test, so the flush is what sends ACH_01 and gives the
  // clear something to undo.
  steam->FlushNow();
  steam->ClearAchievement("ACH_01");
  EXPECT_FALSE(StoreClient::IsAchieved("ACH_01"));
  steam->QueueUnlock("ACH_02");
  Player::Step(10);
  steam->FlushNow();
  steam->ResetAllAchievements();
  EXPECT_FALSE(StoreClient::IsAchieved("ACH_02"));
}

// The configured answer alone is not enough: the save defaults report a handheld only after the
// client has been started.
TEST_F(UnlockQueue, TheSystemSaveAsksTheStoreClientWhetherItRunsOnTheHandheld) {
  steam::StoreClientSettings settings;
  settings.RunningOnSteamDeck = true;
  StoreClient::Configure(settings);
  EXPECT_FALSE(SystemSaveDefaults::IsHandheld());
  ASSERT_TRUE(steam::SteamAPI_Init());
  EXPECT_TRUE(SystemSaveDefaults::IsHandheld());
}

}  // namespace
