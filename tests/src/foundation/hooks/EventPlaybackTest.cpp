/*
 * Checks the static front through which other code asks about event playback, first with no hooks
 * registered and then with the registered ones, which lead to the EventScriptPlayer singleton.
 * State set on the singleton must show through the front, and both must share the same start and
 * finish events.
 */
#include "foundation/hooks/EventPlayback.h"

#include "event/player/EventScriptPlayer.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Clears the registered hooks for one test and puts them back after it.
class EventPlaybackUnregistered : public ::testing::Test {
protected:
    void SetUp() override { EventPlayback::SetHooks({}); }
    void TearDown() override { EventPlayback::SetHooks(saved_); }

private:
    // Runs when the fixture is constructed, before SetUp clears the hooks, so it captures the
    // registered set.
    EventPlaybackHooks saved_ = EventPlayback::CurrentHooks();
};

TEST_F(EventPlaybackUnregistered, WithoutHooksThereIsNoPlayerAndNoneIsCreated) {
    EXPECT_FALSE(EventPlayback::HasPlayer());
    EXPECT_FALSE(EventPlayback::IsPlaying());
    EXPECT_FALSE(EventPlayback::HasRunningCommands());
    EXPECT_FALSE(EventPlayback::Player());
    EXPECT_FALSE(EventPlayback::CreateIfMissing());
    // Player() and CreateIfMissing() above must not have made the singleton on the side.
    EXPECT_FALSE(EventScriptPlayer::HasInstance());

    int started = 0;
    EventPlayback::Started().Add([&started] { ++started; });
    EventPlayback::Started().Invoke();
    EXPECT_EQ(started, 1);
}

TEST(EventPlayback, AnswersForTheRegisteredPlayer) {
    EXPECT_FALSE(EventPlayback::HasPlayer());
    EXPECT_FALSE(EventPlayback::IsPlaying());

    // Creates the player on demand, which is why the two queries that must not create one come
    // first.
    const engine::Ref<IEventPlayer> player = EventPlayback::Player();
    ASSERT_TRUE(player);
    EXPECT_TRUE(EventScriptPlayer::HasInstance());
    EXPECT_EQ(player.get(), static_cast<IEventPlayer*>(EventScriptPlayer::Instance().get()));
    EXPECT_TRUE(EventPlayback::HasPlayer());

    EventScriptPlayer::Instance()->SetPlaying(true);
    EXPECT_TRUE(EventPlayback::IsPlaying());
    EXPECT_TRUE(player->Playing());
    // Playing and having running commands are separate states: the first is on while the count is
    // still 0.
    EXPECT_FALSE(EventPlayback::HasRunningCommands());
    EventScriptPlayer::Instance()->SetRunningCommandCount(1);
    EXPECT_TRUE(EventPlayback::HasRunningCommands());

    // The player's own start and end events are these.
    EXPECT_EQ(&EventScriptPlayer::EventStarted(), &EventPlayback::Started());
    EXPECT_EQ(&EventScriptPlayer::EventFinished(), &EventPlayback::Finished());

    // The local Ref is still in scope, yet the front must report no player once the singleton is
    // gone.
    EventScriptPlayer::DestroyInstance();
    EXPECT_FALSE(EventPlayback::HasPlayer());
    EXPECT_FALSE(EventPlayback::IsPlaying());
}

}  // namespace
}  // namespace orvane
