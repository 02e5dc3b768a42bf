/*
 * The launcher loads a script asset by name through Addressables, hands it to the shared
 * EventScriptPlayer and holds the load until the player is done with it. The tests follow that
 * ownership through the reference count of the asset's address, where each held load counts once.
 * They cover normal play, queueing, a refused script, a failed load and a launcher destroyed while
 * its script plays. Releases follow the player's progress, so the tests run frames before they
 * check that a count has dropped.
 */
#include "presentation/events/EventScriptLauncher.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include "support/Expectations.h"

#include <string>

namespace orvane {
namespace {

using addressables::Addressables;
using engine::Player;

constexpr const char* kName = "SpecialModeEpilogue";
// This is kName behind the folder prefix that the launcher adds. The two constants must name the
// same asset, or the reference counts would be read for the wrong address.
constexpr const char* kAddress = "Event/Script/SpecialModeEpilogue";


class EventScriptLauncherTest : public ::testing::Test {
protected:
    // The data path must be set before Addressables initialises from it, and the wait makes
    // loading possible at once. The flags are reset because a script already counted as read would
    // be refused. The log is cleared last, so that setup messages do not count.
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        Addressables::InitializeAsync().WaitForCompletion();
        GameState::Flags.Reset();
        launcher = engine::GameObject::Create("Map")->AddComponent<EventScriptLauncher>();
        engine::Debug::ClearCaptured();
    }

    engine::Ref<EventScriptLauncher> launcher;
};

TEST_F(EventScriptLauncherTest, PlaysTheScriptOfTheNameAndReleasesItOncePlayed) {
    EXPECT_TRUE(launcher->StartByName(kName));
    auto player = EventScriptPlayer::Instance();
    ASSERT_TRUE(player->CurrentScript());
    EXPECT_EQ(player->CurrentScript()->Name(), kName);
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 1);

    EXPECT_TRUE(launcher->PlayByName(kName)) << "queued while it plays";
    EXPECT_EQ(player->PlayQueue().size(), 1u);
    // One load belongs to the playing script and one to the queued script, even though both are
    // the same asset.
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 2);
    // The script's one command prepares, then runs.
    int finished = 0;
    // Subscribed while the first script is still playing, so a count of 1 marks the end of that
    // script and not of the queued one.
    EventScriptPlayer::EventFinished().Add([&finished] { ++finished; });
    ASSERT_TRUE(Player::RunUntil([&finished] { return finished == 1; }, 10));
    EXPECT_TRUE(EventScriptPlayer::IsPlaying()) << "the queued one plays next";
    // The first script's load is still held when its finished event fires, so the count is not yet
    // 1. Both loads are gone once the queue has played out.
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 2);
    ASSERT_TRUE(Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 10));
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 0);
    EXPECT_EQ(EventScriptLauncher::HeldCount(), 0);
}

TEST_F(EventScriptLauncherTest, AReadScriptIsNotForced) {
    // A single count under the script's name marks it as read.
    GameState::Flags.Increment(kName);
    EXPECT_FALSE(launcher->StartByName(kName));
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    EXPECT_EQ(support::CountLogged(engine::LogType::Warning, std::string(EventScriptPlayer::AlreadyReadLog) + kName), 1u);
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 0) << "a refused script is released at once";
}

TEST_F(EventScriptLauncherTest, ANameThatLoadsNoScriptHandsThePlayerNone) {
    // The failed load still reaches the player as an empty script, and it is the player that logs
    // the error, once. Nothing is held afterwards.
    EXPECT_FALSE(launcher->StartByName("NoSuchScript"));
    EXPECT_EQ(support::CountLogged(engine::LogType::Error, std::string(EventScriptPlayer::NoScriptLog)), 1u);
    EXPECT_EQ(EventScriptLauncher::HeldCount(), 0);
}

TEST_F(EventScriptLauncherTest, AScriptOutlivesItsLauncherUntilItEnds) {
    ASSERT_TRUE(launcher->StartByName(kName));
    // The held loads are not tied to the launcher's lifetime, so destroying it in mid-play neither
    // releases the asset nor stops the script.
    engine::Object::DestroyImmediate(launcher->gameObject().get());
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 1);
    ASSERT_TRUE(EventScriptPlayer::Instance()->CurrentScript());
    ASSERT_TRUE(Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 10));
    // One more frame is given for the release that follows the end of play.
    Player::Step();
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 0);
}

}  // namespace
}  // namespace orvane
