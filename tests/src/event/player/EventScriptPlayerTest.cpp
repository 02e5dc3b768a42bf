/*
 * Drives the event script player frame by frame through starting, refusing, queuing and chaining
 * scripts, and loads one script asset from disk. The scripts played are built in memory without
 * lines, so one step ends each of them, and a fixture writes start and end events to a journal
 * that the tests compare whole. Whether a script may start depends on its read count in the shared
 * GameState flags, on Repeatable and on the force argument, so counts are raised before the player
 * is asked. Refusals and queued requests are checked through the captured engine log.
 */
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"

#include "engine/Engine.h"
#include "engine/content/AssetFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::Ref;

// The name matters as much as the flag: read counts are kept under it, so Increment("Read") marks
// the script named Read as read.
Ref<EventScriptAsset> Script(const std::string& name, bool repeatable = false) {
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName(name);
    script->Repeatable = repeatable;
    // Without its default line (an EmptyCommandA) a script plays within one frame.
    script->Lines.clear();
    return script;
}

// Counts the captured entries of one type whose message contains the text anywhere, so a test can
// pass a log constant alone or with a script name appended.
size_t Logged(engine::LogType type, const std::string& text) {
    size_t count = 0;
    for (const auto& entry : engine::Debug::Captured())
        count += entry.type == type && entry.message.find(text) != std::string::npos;
    return count;
}

// Notes the start and end of every script with the player's current script.
class EventScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState::Flags.Reset();
        // The hub's first use makes its item service, which asks for a scene director this test
        // has none of; that error is not the player's.
        GlobalGameState::SceneObjects();
        // Cleared only after the hub's first use above, so its error is not counted by the tests
        // that look for errors.
        engine::Debug::ClearCaptured();
        player = EventScriptPlayer::Instance();
        // The handler asks for the current script while the event fires, so "start Intro" also
        // shows that the player sets its script before it announces the start.
        EventScriptPlayer::EventStarted().Add([this] { journal.push_back("start " + Current()); });
        EventScriptPlayer::EventFinished().Add([this] { journal.push_back("end"); });
    }

    std::string Current() const { return player->CurrentScript() ? player->CurrentScript()->Name() : "none"; }

    Ref<EventScriptPlayer> player;
    std::vector<std::string> journal;
};

TEST(EventScriptAssetTest, TheBundledSpecialScriptLoadsWithItsLines) {
    auto loaded = engine::AssetFiles::DataAsset(std::filesystem::path(ORVANE_TEST_CONTENT) /
                                                "event/scripts/SpecialModeEpilogue.asset");
    ASSERT_TRUE(loaded.problems.empty() && loaded.warnings.empty());
    // The cast gives null for an asset of another type, so the check below covers the type as well
    // as the load.
    auto script = std::dynamic_pointer_cast<EventScriptAsset>(loaded.asset);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Name(), "SpecialModeEpilogue");
    EXPECT_FALSE(script->Repeatable);
    EXPECT_FALSE(script->AllowSkip);
    ASSERT_EQ(script->Lines.size(), 1u) << "the file's lines replace the default line";
    EXPECT_EQ(script->Lines[0].Label, "start");
    EXPECT_EQ(script->Lines[0].Command, "ServiceResultCommand");
    EXPECT_TRUE(script->Lines[0].Wait);
}

TEST_F(EventScriptPlayerTest, AScriptStartsAtOnceAndEndsAtTheEndOfItsFirstFrame) {
    EXPECT_EQ(engine::ScriptableObject::CreateInstance<EventScriptAsset>()->Lines.size(), 1u)
        << "a new script holds its default line";
    const auto intro = Script("Intro");
    EXPECT_TRUE(player->Play(intro, false));
    EXPECT_TRUE(EventScriptPlayer::IsPlaying());
    EXPECT_EQ(journal, (std::vector<std::string>{"start Intro"}));
    // Play has already fired the start event without a frame passing; this one step is what brings
    // the end.
    engine::Player::Step();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(journal, (std::vector<std::string>{"start Intro", "end"}));
}

TEST_F(EventScriptPlayerTest, ScriptsAskedForWhilePlayingAreQueuedOnceAndChainedInOrder) {
    const auto a = Script("A"), b = Script("B"), c = Script("C");
    ASSERT_TRUE(player->Play(a, false));
    // Play answers true for a queued request too, so true does not mean that the script has
    // started. Both requests for B are stored with Force false, which makes them the same pair,
    // and the queue holds B and C only.
    EXPECT_TRUE(player->Play(b, true));
    EXPECT_TRUE(player->Play(b, false)) << "the force flag of a request made while playing is not kept";
    EXPECT_TRUE(player->Play(c, false));
    EXPECT_FALSE(player->Play(Ref<EventScriptAsset>(), false)) << "a missing script is ignored while playing";
    ASSERT_EQ(player->PlayQueue().size(), 2u);
    EXPECT_FALSE(player->PlayQueue()[0].Force);
    EXPECT_TRUE(player->Holds(a.get()) && player->Holds(b.get()) && player->Holds(c.get()));
    // Three requests are logged as queued: B twice, though it is stored once, and C. The missing
    // script adds no warning.
    EXPECT_EQ(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::QueuedLog)), 3u);
    EXPECT_EQ(Logged(engine::LogType::Error, ""), 0u);

    // One step per script: A, B and C each need a frame to end, and each end lets the next queued
    // script start.
    engine::Player::Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"start A", "end", "start B", "end", "start C", "end"}));
    EXPECT_TRUE(player->PlayQueue().empty());
    EXPECT_FALSE(player->Holds(b.get()));
}

TEST_F(EventScriptPlayerTest, AReadScriptPlaysOnlyWhenRepeatableOrForced) {
    const auto read = Script("Read"), again = Script("Again", true);
    // Raising the count by hand marks a script as read without playing it.
    GameState::Flags.Increment("Read");
    GameState::Flags.Increment("Again");
    EXPECT_FALSE(player->Play(read, false));
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    EXPECT_EQ(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::AlreadyReadLog) + "Read"), 1u);

    EXPECT_TRUE(player->Play(again, false));
    engine::Player::Step();
    // The same script that was refused above now starts, since force outweighs the read count.
    EXPECT_TRUE(player->Play(read, true));
    engine::Player::Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start Again", "end", "start Read", "end"}));
}

TEST_F(EventScriptPlayerTest, AMissingScriptIsAnErrorWhenIdle) {
    EXPECT_FALSE(player->Play(Ref<EventScriptAsset>(), true));
    EXPECT_EQ(Logged(engine::LogType::Error, std::string(EventScriptPlayer::NoScriptLog)), 1u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventScriptPlayerTest, ARefusedScriptPlaysTheQueueDownToItsFirstPlayableEntry) {
    const auto read = Script("Read"), alsoRead = Script("AlsoRead"), fresh = Script("Fresh"), last = Script("Last");
    GameState::Flags.Increment("Read");
    GameState::Flags.Increment("AlsoRead");
    // Enqueue only stores entries while the player is idle; nothing starts until Play is called.
    player->Enqueue(alsoRead, false);
    player->Enqueue(fresh, false);
    player->Enqueue(last, false);
    player->Enqueue(last, false);
    player->Enqueue(Ref<EventScriptAsset>(), false);
    EXPECT_EQ(player->PlayQueue().size(), 3u) << "one entry per pair, none for a missing script";

    // Read is refused, and that sends the player to the queue: AlsoRead is dropped as read, Fresh
    // starts, and Last stays behind as the one remaining entry. Play still answers false, because
    // the answer is about the script asked for and not about the one that started.
    EXPECT_FALSE(player->Play(read, false));
    EXPECT_EQ(journal, (std::vector<std::string>{"start Fresh"}));
    ASSERT_EQ(player->PlayQueue().size(), 1u);
    EXPECT_EQ(player->PlayQueue()[0].Script.raw(), last.raw());
}

// Which queues hold a playable script.
struct PlayableCase {
    const char* name;
    // The first four describe the queued entry and playable is the expected answer. They are
    // filled by position in the case list, so their order must not change.
    bool read, repeatable, force, destroyed, playable;
};

// Lets GoogleTest print a case by its name in a failure message instead of dumping its bytes.
void PrintTo(const PlayableCase& c, std::ostream* os) { *os << c.name; }

class PlayableQueue : public EventScriptPlayerTest, public ::testing::WithParamInterface<PlayableCase> {};

TEST_P(PlayableQueue, APlayableEntryExistsAndIsForcedRepeatableOrUnread) {
    const PlayableCase& c = GetParam();
    const auto script = Script("Queued", c.repeatable);
    if (c.read) GameState::Flags.Increment("Queued");
    player->Enqueue(script, c.force);
    // Destroyed after it was queued, so the entry exists but its script is gone. That case is also
    // unread and forced, which shows that neither can make a destroyed script playable.
    if (c.destroyed) engine::Object::DestroyImmediate(script.get());
    EXPECT_EQ(player->HasPlayableQueued(), c.playable);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayableQueue,
                         ::testing::Values(PlayableCase{"Unread", false, false, false, false, true},
                                           PlayableCase{"Read", true, false, false, false, false},
                                           PlayableCase{"ReadRepeatable", true, true, false, false, true},
                                           PlayableCase{"ReadForced", true, false, true, false, true},
                                           PlayableCase{"Destroyed", false, false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane
