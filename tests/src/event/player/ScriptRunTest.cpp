// The run loop of the event script player, driven by recording commands on the virtual clock.
#include "src/event/player/ScriptRunFixture.h"

#include "event/EventScriptContext.h"

#include <gtest/gtest.h>

namespace orvane {
namespace script_run_test {

using engine::Player;

// Play() raises "started" before it returns, while the end needs a frame. Even a script with
// nothing to run is therefore seen as playing in between, with no current line.
TEST_F(ScriptRunTest, AScriptWithoutLinesStartsAndEndsWithinOneFrame) {
    const auto empty = MakeScript("Empty", {});
    ASSERT_TRUE(player->Play(empty, false));
    EXPECT_TRUE(EventScriptPlayer::IsPlaying());
    EXPECT_EQ(player->CurrentIndex(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    Player::Step();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(GameState::Flags.GetCount("Empty", false), 1) << "read once its chain ended";
}

// Line d leaves wait at its default of true. It is held until a has used up its two ticks,
// although b and c finished earlier.
TEST_F(ScriptRunTest, NonWaitingLinesStartInOneFrameAndAWaitingLineAfterThemAll) {
    const auto script = MakeScript("Lines", {{"a", "RecStep", {"2"}, false},
                                              {"b", "RecStep", {"1"}, false},
                                              {"c", "RecStep", {"0"}, false},
                                              {"d", "RecStep", {"0"}}});
    player->Play(script, false);
    RunToEnd();
    const int first = StartFrame("a");
    EXPECT_EQ(StartFrame("b"), first);
    EXPECT_EQ(StartFrame("c"), first);
    // Checked before the order, because LastIndex() gives -1 for a record that is missing and the
    // comparison below would then pass.
    EXPECT_EQ(Count("a:tick"), 2);
    EXPECT_LT(LastIndex("a:tick"), LastIndex("d:exec")) << "only once a is done";
    EXPECT_EQ(player->CurrentIndex(), -1);
}

TEST_F(ScriptRunTest, ADelayedLineStartsOnlyOnceItsDelayHasPassedSinceThePreviousStart) {
    // Line a runs until advanced, so b's delay is measured while another command is busy: it
    // counts from a's start, not from its end.
    const auto script = MakeScript("Delays", {{"a", "RecStep", {"-1"}, false},
                                               {"b", "RecStep", {"0"}, false, 2.0f},
                                               {"c", "RecStep", {"0"}}});
    player->Play(script, false);
    Player::Step(2);
    const float aTime = StartTime("a");
    ASSERT_GE(aTime, 0.0f);
    EXPECT_LT(StartTime("b"), 0.0f);
    // At 60 frames a second 125 steps are about 2.08 s, just past b's delay of 2 s. The upper
    // bound below allows two and a half frames, about 0.04 s.
    Player::Step(125);
    const float bTime = StartTime("b");
    ASSERT_GE(bTime, 0.0f);
    EXPECT_GT(bTime - aTime, 2.0f);
    EXPECT_LT(bTime - aTime, 2.0f + 2.5f / 60.0f) << "on the first pass past the delay";
    EXPECT_LT(StartTime("c"), 0.0f) << "a waiting line never starts while another command is busy";
    // Ends a, the one command still running, and so frees the waiting line c.
    player->RequestAdvance();
    RunToEnd();
    EXPECT_GE(StartTime("c"), 0.0f);
}

TEST_F(ScriptRunTest, ADelayedFirstLineCountsItsDelayFromTheScriptsStart) {
    const auto script = MakeScript("Late", {{"a", "RecStep", {"0"}, false, 1.0f}});
    player->Play(script, false);
    // Read before any step, so it is the time at which the script started.
    const float start = engine::Time::time();
    // 180 frames are three seconds at 60 a second, ample for a delay of one second, so failing
    // here means the line did not start.
    ASSERT_TRUE(RunToEnd(180)) << "the line starts instead of waiting forever";
    EXPECT_GT(StartTime("a") - start, 1.0f);
    EXPECT_LT(StartTime("a") - start, 1.0f + 4.0f / 60.0f);
}

// Neither line waits by its own flag, so b would start beside a. What holds it back for a's three
// ticks is RecBlocker's answer to Blocks().
TEST_F(ScriptRunTest, ABlockingCommandHoldsBackALineThatWouldNotWait) {
    const auto script = MakeScript("Blocks", {{"a", "RecBlocker", {"3"}, false}, {"b", "RecStep", {"0"}, false}});
    player->Play(script, false);
    RunToEnd();
    EXPECT_EQ(Count("a:tick"), 3);
    EXPECT_LT(LastIndex("a:tick"), LastIndex("b:exec")) << "b starts only once a no longer runs";
}

TEST_F(ScriptRunTest, AConfirmPressAdvancesTheRunningCommandsInNormalMode) {
    const auto script = MakeScript("Confirm", {{"a", "RecStep", {"-1"}}, {"b", "RecStep", {"0"}}});
    player->Play(script, false);
    // Ten frames without b show that a, with its count of -1, does not end by itself.
    Player::Step(10);
    EXPECT_LT(StartFrame("b"), 0);
    // Both requests fall between two steps and merge into a single advance.
    player->RequestAdvance();
    player->RequestAdvance();
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(Count("a:advance"), 1) << "one request however often asked";
}

// Two steps in normal mode let a start before the switch to Skip, so a receives one skip, b is
// passed over and d counts down 3, 2, 1, 0 by skips.
TEST_F(ScriptRunTest, SkipModeOmitsSkippableCommandsIgnoresDelaysAndWaitsOnHolders) {
    const auto script = MakeScript("Skip", {{"a", "RecStep", {"-1"}},
                                             {"b", "RecSkippable", {"5"}},
                                             {"c", "RecStep", {"0"}, false, 30.0f},
                                             {"d", "RecHold", {"3"}},
                                             {"e", "RecStep", {"0"}}});
    player->Play(script, false);
    Player::Step(2);
    player->SetPlayMode(PlayMode::Skip);
    // The delay of 30 s would take 1800 frames at 60 a second, so ending within 120 already shows
    // that it was ignored.
    EXPECT_TRUE(RunToEnd(120));
    EXPECT_EQ(Count("b:exec"), 0) << "skippable: never executed";
    EXPECT_GE(StartTime("c"), 0.0f) << "the delay is ignored";
    EXPECT_EQ(Count("a:skip"), 1);
    EXPECT_EQ(Count("d:skip"), 3);
    EXPECT_LT(LastIndex("d:skip"), LastIndex("e:exec")) << "a holding command keeps the loop waiting";
    EXPECT_EQ(Count("d:tick"), 0) << "nothing is ticked while skipping";
}

TEST_F(ScriptRunTest, AnInteractiveCommandForcesNormalModeAndRefusesModeRequests) {
    const auto script = MakeScript("Ask", {{"a", "RecStep", {"-1"}}, {"b", "RecInteractive", {"-1"}}});
    player->Play(script, false);
    Player::Step(2);
    player->SetPlayMode(PlayMode::Auto);
    // In these frames a ends by auto-advance and b starts, and b's policy pulls the mode back to
    // Normal.
    Player::Step(3);
    EXPECT_EQ(player->CurrentPlayMode(), PlayMode::Normal) << "a auto-advanced, b runs, Auto fell back";
    ASSERT_GE(StartFrame("b"), 0);
    player->SetPlayMode(PlayMode::Skip);
    // Checked without a step in between: the request is turned down in the call itself, not on a
    // later pass.
    EXPECT_EQ(player->RequestedPlayMode(), PlayMode::Normal) << "refused while the interactive command runs";
    // A confirm still ends b, whose count of -1 would otherwise keep the script running.
    player->RequestAdvance();
    EXPECT_TRUE(RunToEnd());
}

// The call at a runs sub, and ret leads back to the line after a. Line b then jumps over sub, ret
// and skipped to end.
TEST_F(ScriptRunTest, LabelsJumpAndCallsReturn) {
    const auto script = MakeScript("Flow", {{"a", "RecCall", {"sub"}},
                                             {"b", "RecJump", {"end"}},
                                             {"sub", "RecStep", {"0"}},
                                             {"ret", "RecReturn", {}},
                                             {"skipped", "RecStep", {"0"}},
                                             {"end", "RecStep", {"0"}}});
    player->Play(script, false);
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(Starts(), (std::vector<std::string>{"a", "sub", "ret", "b", "end"}));
    EXPECT_TRUE(player->ReturnStack().empty());
}

// Since the index stays, the script goes on with b. The call must also leave no return entry
// behind, or a later return would go back to a call that did not happen.
TEST_F(ScriptRunTest, AJumpToAMissingLabelLeavesTheIndexAndUndoesTheCall) {
    const auto script = MakeScript("Missing", {{"a", "RecCall", {"nowhere"}}, {"b", "RecStep", {"0"}}});
    player->Play(script, false);
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(Starts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(player->ReturnStack().empty());
    EXPECT_EQ(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::MissingLabelLog) + "nowhere"), 1u);
}

// The jump to " " finds the third line. That line asks for "", is refused, and the script simply
// goes on with end.
TEST_F(ScriptRunTest, ALabelOfBlanksIsALabelWhileAnEmptyOneIsRefused) {
    const auto script = MakeScript("Blanks", {{"a", "RecJump", {" "}},
                                               {"skipped", "RecStep", {"0"}},
                                               {" ", "RecJump", {""}},
                                               {"end", "RecStep", {"0"}}});
    player->Play(script, false);
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(Starts(), (std::vector<std::string>{"a", " ", "end"}));
    EXPECT_EQ(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::EmptyLabelLog)), 1u);
    // The empty label has a warning of its own and does not also count as a missing one.
    EXPECT_EQ(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::MissingLabelLog)), 0u);
}

// Both lines are done at once and neither waits, so the loop offers no natural place to give up a
// frame. Step() returns because the player stops at its pass limit, warns and resumes in the next
// frame.
TEST_F(ScriptRunTest, AJumpLoopWithoutWaitsWaitsAFrameAtTheLimitInsteadOfHanging) {
    const auto script = MakeScript("Loop", {{"top", "RecStep", {"0"}, false}, {"back", "RecJump", {"top"}, false}});
    player->Play(script, false);
    Player::Step(3);
    EXPECT_TRUE(EventScriptPlayer::IsPlaying());
    EXPECT_GE(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::PassLimitLog)), 2u);
    // The script has no end of its own, so the test has to abort it.
    player->AbortScript();
    EXPECT_TRUE(RunToEnd());
}

// Which operation throws, and where.
struct FaultCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* keyword;
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of its bytes.
// It must stay in FaultCase's namespace.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CommandFaults : public ScriptRunTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CommandFaults, AThrowingCommandEndsItsScriptAsAbortedAndThePlayerPlaysOn) {
    // A sound line comes first, so the fault is expected at index 1 and cannot be mistaken for a
    // default of 0.
    const auto script = MakeScript("Faulty", {{"a", "RecStep", {"1"}}, {"b", GetParam().keyword, {}}});
    player->Play(script, false);
    EXPECT_TRUE(RunToEnd());
    ASSERT_EQ(player->Faults().size(), 1u);
    const auto& fault = player->Faults()[0];
    EXPECT_EQ(fault.ScriptName, "Faulty");
    EXPECT_EQ(fault.LineIndex, 1);
    EXPECT_EQ(fault.Keyword, GetParam().keyword);
    EXPECT_EQ(GameState::Flags.GetCount("Faulty", true), 0) << "an aborted script is not read";

    // A second script shows that the fault ended one script and not the player.
    const auto next = MakeScript("Next", {{"n", "RecStep", {"0"}}});
    EXPECT_TRUE(player->Play(next, false)) << "the player is idle again";
    EXPECT_TRUE(RunToEnd());
    EXPECT_GE(StartFrame("n"), 0);
}

INSTANTIATE_TEST_SUITE_P(ScriptRunTest, CommandFaults,
                         ::testing::Values(FaultCase{"Execute", "RecThrow"}, FaultCase{"Tick", "RecTickThrow"},
                                           FaultCase{"LoadAsync", "RecLoadThrow"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptRunTest, AnAbortEndsTheScriptWithoutReadCountAndResetsTheModePanel) {
    const auto script = MakeScript("Stopped", {{"a", "RecStep", {"-1"}}});
    player->Play(script, false);
    Player::Step(2);
    player->AbortScript();
    // Checked before any further step: the abort drops the commands at once, while the script's
    // end is left to the run loop.
    EXPECT_FALSE(EventScriptPlayer::HasRunningCommands()) << "the running commands go at once";
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(GameState::Flags.GetCount("Stopped", true), 0);
    EXPECT_FALSE(player->EndRequested());
    EXPECT_EQ(panel->Mode, ModePanelMode::None);
}

TEST_F(ScriptRunTest, AScriptAskedForWhileItPlaysPlaysAgainAndIsReadTwiceAtTheChainsEnd) {
    const auto script = MakeScript("Twice", {{"a", "RecStep", {"2"}}});
    player->Play(script, false);
    // A request during play is accepted and queued instead of restarting the script.
    EXPECT_TRUE(player->Play(script, false));
    ASSERT_EQ(player->PlayQueue().size(), 1u);
    // The third event is the second "started". At that moment one run is complete but the chain is
    // not, so the read count must still be 0; it becomes 2 when both runs are over.
    Player::RunUntil([&] { return events.size() == 3; }, 60);
    EXPECT_EQ(GameState::Flags.GetCount("Twice", false), 0) << "pending while the chain goes on";
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "started", "finished"}));
    EXPECT_EQ(GameState::Flags.GetCount("Twice", false), 2);
}

}  // namespace script_run_test
}  // namespace orvane
