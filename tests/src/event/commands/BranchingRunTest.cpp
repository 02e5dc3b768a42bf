// The jump and branch commands in the event player's run loop, with the player's own value
// service: where the index goes, what the return stack keeps, the pick's backlog line, a change
// to a script that does not exist and the ending chain after the queued script.
#include "src/event/commands/RecordingServices.h"
#include "src/event/player/ScriptRunFixture.h"

#include "support/TestPaths.h"

#include "addressables/Addressables.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace branching_run_test {

using engine::Player;
using script_run_test::Logged;
using script_run_test::MakeScript;

// Adds to the run-loop fixture what the jump and script commands look up: an initialised content
// catalogue and a context that holds the recording services.
class BranchingRunTest : public script_run_test::ScriptRunTest {
protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        // The data path is set before Addressables starts, and the start is waited for, so a
        // lookup made during a test meets a finished catalogue.
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // The context is bound after the base set-up and before Play, because the lines of these
        // scripts reach their services through it.
        player->BindContext(services.Set(false));
    }
    command_services::Services services;
};

TEST_F(BranchingRunTest, JumpIfTakesTheSecondLabelOnAFalseExpressionAndRunsOnWhenThatLabelIsEmpty) {
    const auto script = MakeScript("Branch", {{"", "JumpIf", {"0", "yes", "no"}},
                                               {"yes", "RecStep", {"0"}},
                                               {"no", "JumpIf", {"0", "yes", ""}},
                                               {"next", "RecStep", {"0"}}});
    player->Play(script, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Starts(), (std::vector<std::string>{"next"}));
    EXPECT_EQ(Logged(engine::LogType::Warning, std::string(EventScriptPlayer::EmptyLabelLog)), 1u);
    EXPECT_TRUE(player->Faults().empty());
}

TEST_F(BranchingRunTest, EveryJumpLeavesItsReturnPositionAndAFailedOneLeavesNone) {
    const auto loop = MakeScript("Loop", {{"top", "RecStep", {"1"}}, {"", "Jump", {"top"}}});
    player->Play(loop, false);
    // The script loops for ever, so the wait ends at two return positions or after 30 frames, and
    // the abort below finishes the run. The Jump sits at index 1, which is why each pass leaves 2.
    Player::RunUntil([&] { return player->ReturnStack().size() >= 2; }, 30);
    EXPECT_EQ(player->ReturnStack(), (std::vector<std::int32_t>{2, 2})) << "the position after each jump";
    player->AbortScript();
    ASSERT_TRUE(RunToEnd());

    // The jump at index 0 leaves 1 on the stack. The one at index 1 finds no "nowhere", leaves
    // nothing and falls through to index 2, so {1} is the whole stack.
    const auto failing = MakeScript("Failing", {{"", "Jump", {"on"}},
                                                 {"on", "Jump", {"nowhere"}},
                                                 {"end", "RecStep", {"-1"}}});
    player->Play(failing, false);
    // The stack is read while the script is still on "end"; the abort afterwards lets the run
    // finish.
    Player::RunUntil([&] { return StartFrame("end") >= 0; }, 30);
    ASSERT_GE(StartFrame("end"), 0) << "the failed jump runs on with the next line";
    EXPECT_EQ(player->ReturnStack(), (std::vector<std::int32_t>{1}));
    player->AbortScript();
    ASSERT_TRUE(RunToEnd());
}

TEST_F(BranchingRunTest, ThePickedChoiceJumpsAndEntersTheBacklogAsThePlayersLine) {
    const BacklogRequest left("Pick", std::nullopt, std::nullopt, "Go left", "choice.left");
    // The row ties the label "left" to its backlog request. In the script "right" stands before
    // "left", so a start of "left" alone proves a jump and not a plain run-on.
    services.messages.rows = {{"left", left}};
    const auto script = MakeScript("Pick", {{"", "Choice", {}}, {"right", "RecStep", {"0"}}, {"left", "RecStep", {"0"}}});
    player->Play(script, false);
    Player::Step(5);
    EXPECT_TRUE(Starts().empty()) << "waiting for the pick";
    EXPECT_TRUE(player->GetBacklog().Entries().empty());
    services.messages.Pick(0);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Starts(), (std::vector<std::string>{"left"}));
    // An assertion and not an expectation, since the next line indexes the first entry.
    ASSERT_EQ(player->GetBacklog().Entries().size(), 1u);
    const BacklogEntry& entry = player->GetBacklog().Entries()[0];
    EXPECT_EQ(entry.ScriptName, "Pick");
    // The request was built without a speaker and does not ask for a highlight; both are added
    // when the pick becomes an entry.
    EXPECT_EQ(entry.SpeakerKey, "Player");
    EXPECT_TRUE(entry.Highlight);
    EXPECT_EQ(entry.MessageKey, "choice.left");
}

TEST_F(BranchingRunTest, ChangingToAScriptThatDoesNotExistEndsTheScriptWithoutSuccessor) {
    const auto script = MakeScript("Change", {{"", "ChangeScript", {"NoSuchScript"}}, {"after", "RecStep", {"0"}}});
    player->Play(script, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(player->PlayQueue().empty());
    // A failed change still closes the script in the ordinary way: one start, one finish, nothing
    // queued, and the line after the change is not run.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(player->LastScriptAborted()) << "ended, not stopped";
    EXPECT_TRUE(player->Faults().empty());
}

TEST_F(BranchingRunTest, TheEndingChainRunsAfterTheFixedScriptIsQueued) {
    const auto script = MakeScript("Finale", {{"", "QueueFixedScript", {}}, {"never", "RecStep", {"0"}}});
    player->Play(script, false);
    // A few frames bring the command to its first ending call, which stays open until FinishAll.
    // The chain is therefore seen one call at a time: leave first, then the ending.
    Player::Step(5);
    EXPECT_EQ(services.ending.calls, (command_services::Calls{"LeaveToFixedScene"}))
        << "the command runs on after queueing reset the run";
    EXPECT_TRUE(EventScriptPlayer::IsPlaying());
    player->SetPlayMode(PlayMode::Skip);
    EXPECT_EQ(player->RequestedPlayMode(), PlayMode::Normal) << "not skippable";
    services.ending.FinishAll();
    Player::Step(3);
    EXPECT_EQ(services.ending.calls, (command_services::Calls{"LeaveToFixedScene", "ShowEnding"}));
    EXPECT_EQ(services.screen.fades.size(), 1u);
    services.ending.FinishAll();
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(player->Faults().empty());
}

}  // namespace branching_run_test
}  // namespace orvane
