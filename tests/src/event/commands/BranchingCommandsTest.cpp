// The jump and branch commands against recording services: what each reads and asks, by position
// and with the defaults of missing arguments; the weighted draw, the choice, the reel answers and
// the ending chain.
#include "src/event/commands/RecordingServices.h"

#include "event/CommandTypeRegistry.h"
#include "event/EventScriptContext.h"
#include "foundation/scripting/ScriptLine.h"
#include "flow/minigame/ReelGameController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/events/LocalizedTextMaps.h"
#include "support/Expectations.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orvane {
namespace branching_commands_test {

using command_services::Calls;
using command_services::Services;

// A reel game whose phase the test sets.
class TestReelGame final : public ReelGameController {
public:
    // Writes the phase field straight away and runs no game logic, so a test can move between
    // phases in whatever order it needs.
    void Show(ReelGamePhase phase) { mode_ = static_cast<std::int32_t>(phase); }
};

class BranchingCommandsTest : public ::testing::Test {
protected:
    // Captured log entries outlive a test, so they are cleared first; otherwise a warning from an
    // earlier test would spoil the counts. The context is built once here and shared by the
    // commands that a test makes.
    void SetUp() override {
        engine::Debug::ClearCaptured();
        context = services.Set().BuildContext();
    }
    std::unique_ptr<ScriptCommand> Make(const std::string& keyword, std::vector<std::string> args) {
        // The script name given here is the one that a choice later puts into its backlog entry.
        auto command = registry.Create("Branches", 0, ScriptLine("", keyword, std::move(args)), context);
        EXPECT_TRUE(command) << keyword;
        return command;
    }
    // Made and started as the player starts a line.
    std::unique_ptr<ScriptCommand> Start(const std::string& keyword, std::vector<std::string> args) {
        auto command = Make(keyword, std::move(args));
        command->Args.Reset();
        command->Execute(PlayMode::Normal);
        return command;
    }
    Calls& Values() { return services.values.calls; }

    Services services;
    CommandTypeRegistry registry;
    std::shared_ptr<EventScriptContext> context;
};

// One row of the table: what to set up, which line to run and the exact calls expected from the
// value and minigame services, in order. An empty list means that the service must not be called.
// The arrange function may be left empty.
struct CallCase {
    const char* name;
    const char* keyword;
    std::vector<std::string> args;
    std::function<void(Services&, EventScriptContext&)> arrange;
    Calls values;
    Calls minigame;
    bool busy = false;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class CommandCalls : public BranchingCommandsTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CommandCalls, ReadsItsArgumentsByPositionAndAsksItsServices) {
    const CallCase& c = GetParam();
    // Has to come before Start, because the command reads the services and the context's variables
    // while it executes.
    if (c.arrange) c.arrange(services, *context);
    auto command = Start(c.keyword, c.args);
    EXPECT_EQ(Values(), c.values);
    EXPECT_EQ(services.minigame.calls, c.minigame);
    // Asked last because IsRunning can itself move a command on, as the reel branch shows; the
    // comparisons above therefore see just what Execute did.
    EXPECT_EQ(command->IsRunning(), c.busy);
}

// The price check includes equality: with 500 held, a price of 500 takes the first label and 501
// the second.
const auto hasMoney = [](Services& s, EventScriptContext&) { s.minigame.money = 500; };
const auto limitReached = [](Services& s, EventScriptContext&) { s.minigame.limitReached = true; };
const auto rolled35 = [](Services& s, EventScriptContext&) { s.minigame.total = 35; };
const auto hudHolds7 = [](Services& s, EventScriptContext&) { s.messages.hudIds = {7}; };
const auto carriesKind4 = [](Services& s, EventScriptContext&) { s.actors.kinds = {4}; };
// Used by the rows whose third argument asks for a lookup: "next" then queues Epilogue. The name
// "later" is not in the store and gives an empty script name, hence the two spaces in the expected
// "QueueScript  forced".
const auto nextInVariable = [](Services&, EventScriptContext& context) {
    auto store = std::make_shared<LocalizedTextMaps>();
    store->SetB("next", "Epilogue");
    context.Variables = store;
};

// The rows fix the fallbacks as well as the plain reads. A Jump without a label still sends an
// empty one, the unreadable amount "lots" is asked as 0, and a capitalised TRUE counts as true.
// Two checks that fail, the HUD entry and the effect kind, make no call at all. Only
// QueueFixedScript is still running after its start. The case name becomes part of the test name,
// so GoogleTest needs it to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    BranchingCommandsTest, CommandCalls,
    ::testing::Values(
        CallCase{"Jump", "Jump", {"end", "extra"}, {}, {"Jump end"}, {}},
        CallCase{"JumpWithoutLabel", "Jump", {}, {}, {"Jump "}, {}},
        CallCase{"JumpIf", "JumpIf", {"a > 1", "yes", "no"}, {}, {"JumpIf a > 1 yes no"}, {}},
        CallCase{"Signal", "Signal", {"x", "y", "z"}, {}, {"Noop"}, {}},
        CallCase{"MoneyEnough", "MoneyCheckJump", {"500", "rich", "poor"}, hasMoney, {"Jump rich"}, {"HasMoney 500"}},
        CallCase{"MoneyShort", "MoneyCheckJump", {"501", "rich", "poor"}, hasMoney, {"Jump poor"}, {"HasMoney 501"}},
        CallCase{"MoneyUnreadable", "MoneyCheckJump", {"lots", "rich"}, {}, {"Jump rich"}, {"HasMoney 0"}},
        CallCase{"RollLimitOpen", "RollLimitJump", {"again"}, {}, {"Jump again"}, {"EvaluateRollLimit"}},
        CallCase{"RollLimitReached", "RollLimitJump", {"again"}, limitReached, {}, {"EvaluateRollLimit"}},
        CallCase{"DiceTotal", "DiceTotalJump", {}, rolled35, {"Jump 35"}, {"EvaluateDiceTotal"}},
        CallCase{"HudEntryHeld", "HudEntryJump", {"7", "seen"}, hudHolds7, {"Jump seen"}, {}},
        CallCase{"HudEntryMissing", "HudEntryJump", {"8", "seen"}, hudHolds7, {}, {}},
        CallCase{"EffectKindCarried", "EffectKindJump", {"4", "hurt"}, carriesKind4, {"Jump hurt"}, {}},
        CallCase{"EffectKindMissing", "EffectKindJump", {}, carriesKind4, {}, {}},
        CallCase{"StopScript", "StopScript", {}, {}, {"EndScript false"}, {}},
        CallCase{"StopScriptStopped", "StopScript", {"TRUE"}, {}, {"EndScript true"}, {}},
        CallCase{"ChangeScript", "ChangeScript", {"Next"}, {}, {"EndScript false", "QueueScript Next forced"}, {}},
        CallCase{"ChangeScriptUnforced", "ChangeScript", {"Next", "false"}, {},
                 {"EndScript false", "QueueScript Next"}, {}},
        CallCase{"ChangeScriptByVariable", "ChangeScript", {"next", "true", "true"}, nextInVariable,
                 {"EndScript false", "QueueScript Epilogue forced"}, {}},
        CallCase{"ChangeScriptByMissingVariable", "ChangeScript", {"later", "true", "true"}, nextInVariable,
                 {"EndScript false", "QueueScript  forced"}, {}},
        CallCase{"QueueFixedScript", "QueueFixedScript", {}, {}, {"QueueScript Ending forced"}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Random states that make the engine draw each r in 0..n-1 from Range(0, n).
std::vector<engine::Random::State> StatesDrawing(std::int32_t n) {
    std::vector<engine::Random::State> states(static_cast<std::size_t>(n));
    std::vector<bool> found(static_cast<std::size_t>(n), false);
    // Tries seeds from 0 until every r has turned up, with a bound so that the search ends even if
    // one does not. The variable left counts the values still to be found, and the first state
    // found for an r is kept.
    for (std::int32_t seed = 0, left = n; left > 0 && seed < 10000; ++seed) {
        engine::Random::InitState(seed);
        // Taken between seeding and drawing, because the draw moves the generator on. Restoring
        // this state makes the next Range(0, n) return the same r.
        const auto state = engine::Random::state();
        const auto r = static_cast<std::size_t>(engine::Random::Range(0, n));
        if (!found[r]) {
            found[r] = true;
            states[r] = state;
            --left;
        }
    }
    return states;
}

TEST_F(BranchingCommandsTest, JumpRandomDrawsALabelByWeight) {
    // The 4 must equal the sum of the usable weights, since the states are only known to give
    // their r for that range. In the line below, A counts 1 and B counts 3; the blank label with
    // 9, the zero weight of C and D without a weight add nothing. So r 0 lands on A, and r 1, 2
    // and 3 land on B.
    const auto states = StatesDrawing(4);
    const std::array<const char*, 4> expected = {"Jump A", "Jump B", "Jump B", "Jump B"};
    for (std::size_t r = 0; r < states.size(); ++r) {
        Values().clear();
        // Set directly before the command starts, so that its draw is the first one from this
        // state.
        engine::Random::set_state(states[r]);
        Start("JumpRandom", {"A", "1", "", "9", "C", "0", "B", "3", "D"});
        EXPECT_EQ(Values(), (Calls{expected[r]})) << "r " << r;
    }
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 0u);
}

// Covers the ways for a sum to stay 0: a zero or negative weight, a blank label, a weight that is
// not a number, a label without a weight and no arguments. The log is cleared for each list, so
// exactly one warning is expected every time.
TEST_F(BranchingCommandsTest, JumpRandomWithoutAUsablePairWarnsAndJumpsNowhere) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"A", "0", "", "5"}, std::vector<std::string>{}, std::vector<std::string>{"A"},
          std::vector<std::string>{"A", "-2", "B", "x"}}) {
        engine::Debug::ClearCaptured();
        Start("JumpRandom", args);
        EXPECT_TRUE(Values().empty()) << ::testing::PrintToString(args);
        EXPECT_EQ(support::CountLogged(engine::LogType::Warning, "JumpRandom: no label to draw; sum 0, r 0"), 1u);
    }
}

TEST_F(BranchingCommandsTest, JumpRandomWeightsBeyondTheLargestSumAreNeverDrawn) {
    // Used here just as two different states, not for the r they give. A alone reaches the largest
    // 32-bit value and adding B would make 4294967294, so B gets no share and both draws must land
    // on A.
    const auto states = StatesDrawing(2);
    for (const auto& state : states) {
        Values().clear();
        engine::Random::set_state(state);
        Start("JumpRandom", {"A", "2147483647", "B", "2147483647"});
        EXPECT_EQ(Values(), (Calls{"Jump A"}));
    }
}

TEST_F(BranchingCommandsTest, ChoicePassesItsDefaultCountedFromZeroAndHoldsSkippingOnlyForOneToThree) {
    struct Case {
        std::vector<std::string> args;
        std::int32_t shown;
        bool holds;
    };
    // The argument counts from one and the service from zero, so "3" is shown as 2 and "-5" as -6.
    // A missing or unreadable argument acts like 0 and gives -1. The smallest 32-bit number stays
    // as it is, because subtracting one from it would overflow.
    const std::vector<Case> cases = {{{"1"}, 0, true},   {{"3"}, 2, true},  {{"4"}, 3, false},  {{}, -1, false},
                                     {{"0"}, -1, false}, {{"-5"}, -6, false}, {{"x"}, -1, false},
                                     {{"-2147483648"}, -2147483648, false}};
    for (const auto& c : cases) {
        auto choice = Start("Choice", c.args);
        // The recorder collects over all cases, so the last entry is the one from this case.
        EXPECT_EQ(services.messages.shown.back(), c.shown) << ::testing::PrintToString(c.args);
        EXPECT_EQ(choice->HoldsFastForward(), c.holds) << ::testing::PrintToString(c.args);
        EXPECT_FALSE(choice->CanAdvance());
        EXPECT_EQ(choice->PanelKind(), 0);
        EXPECT_TRUE(choice->OffersChoice());
    }
}

TEST_F(BranchingCommandsTest, ChoiceJumpsToThePickedLabelAndHandsTheBacklogThePlayersLine) {
    // The request carries a message but no speaker; the checks further down show the choice
    // filling in the player as speaker and keeping the text and key.
    BacklogRequest request("Branches", std::nullopt, std::nullopt, "Go left", "choice.left");
    services.messages.rows = {{"right", std::nullopt}, {"left", request}};
    auto choice = Start("Choice", {});
    BacklogRequest entry;
    EXPECT_FALSE(choice->TryGetBacklogEntry(entry)) << "nothing picked yet";
    choice->Advance(false);
    choice->Advance(true);
    choice->Tick();
    EXPECT_TRUE(choice->IsRunning()) << "an advance or a skip cannot pick without a default";

    // Rows are picked by index from zero, so 1 is "left". Picking alone does nothing to the
    // command until the tick notices it.
    services.messages.Pick(1);
    choice->Tick();
    EXPECT_TRUE(choice->IsRunning()) << "the jump is added and the list step dropped";
    EXPECT_EQ(Values(), (Calls{"Jump left"}));
    // The order of these checks matters because polling changes the command: after the first
    // IsRunning one step is left, the jump's, and the next poll finds that finished too and ends
    // the choice.
    ASSERT_TRUE(choice->Steps());
    EXPECT_EQ(choice->Steps()->size(), 1u);
    EXPECT_FALSE(choice->IsRunning());
    EXPECT_EQ(Values().size(), 1u) << "resolved once";

    ASSERT_TRUE(choice->TryGetBacklogEntry(entry));
    EXPECT_TRUE(entry.IsValid);
    EXPECT_EQ(entry.ScriptName, "Branches");
    EXPECT_EQ(entry.SpeakerText, "Player") << "the default resolver answers the key";
    EXPECT_EQ(entry.SpeakerKey, "Player");
    EXPECT_TRUE(entry.Highlight) << "the player's line";
    EXPECT_EQ(entry.MessageText, "Go left");
    EXPECT_EQ(entry.MessageKey, "choice.left");
    EXPECT_FALSE(entry.Extra);

    // Run again, the earlier pick no longer counts.
    choice->Args.Reset();
    choice->Execute(PlayMode::Normal);
    // The same entry object was filled by the successful call above, so this also shows that a
    // failed call resets it to invalid.
    EXPECT_FALSE(choice->TryGetBacklogEntry(entry));
    EXPECT_FALSE(entry.IsValid);
}

TEST_F(BranchingCommandsTest, ChoiceEndsWithoutAJumpWhenThePickHasNoLabel) {
    // One row has no label and the other an empty one; both count as a pick that leads nowhere,
    // and neither leaves a backlog entry.
    services.messages.rows = {{std::nullopt, std::nullopt}, {"", std::nullopt}};
    for (std::size_t row : {0u, 1u}) {
        auto choice = Start("Choice", {});
        services.messages.Pick(row);
        choice->Tick();
        EXPECT_FALSE(choice->IsRunning());
        BacklogRequest entry;
        EXPECT_FALSE(choice->TryGetBacklogEntry(entry));
    }
    EXPECT_TRUE(Values().empty());
}

TEST_F(BranchingCommandsTest, ChoiceWithADefaultAndNoRowsEndsOnASkipWithoutAJump) {
    // No rows are set yet, so the default of 1 has nothing to point at and the skip just closes
    // the choice.
    auto choice = Start("Choice", {"1"});
    choice->Advance(true);
    EXPECT_FALSE(choice->IsRunning());
    EXPECT_TRUE(Values().empty());

    services.messages.rows = {{"a", std::nullopt}, {"b", std::nullopt}};
    // The default "3" is index 2, past the two rows, and is pulled back to index 1. The choice is
    // still running afterwards because its jump step has not been polled away.
    auto skipped = Start("Choice", {"3"});
    skipped->Advance(true);
    EXPECT_TRUE(skipped->IsRunning());
    EXPECT_EQ(Values(), (Calls{"Jump b"})) << "the default past the rows takes the last";
}

class ReelBranchTest : public BranchingCommandsTest {
protected:
    // The base set-up is called explicitly, since this override would otherwise leave the context
    // unset.
    void SetUp() override {
        BranchingCommandsTest::SetUp();
        game = engine::GameObject::Create("Reel")->AddComponent<TestReelGame>();
        GlobalGameState::SetReelGame(engine::Ref<ReelGameController>(game));
    }
    // The registered game is global state, so it is removed after each test to keep it out of the
    // tests that follow.
    void TearDown() override { GlobalGameState::SetReelGame({}); }
    engine::Ref<TestReelGame> game;
};

TEST_F(ReelBranchTest, WaitsForThePhaseThenJumpsOnTheAnswerAndClearsIt) {
    for (const bool yes : {true, false}) {
        Values().clear();
        auto branch = Start("ReelBranch", {"false", "won", "lost", "BetConfirm"});
        EXPECT_FALSE(branch->CanAdvance());
        EXPECT_EQ(branch->SkipPolicy(), CommandSkipPolicy::Interactive);
        // Moves the game away from the awaited phase. The second pass depends on it, because the
        // first one leaves the game at BetConfirm. The answer is given early on purpose of the
        // check below: it must wait until the phase is reached.
        game->Show(ReelGamePhase::BetEntry);
        (yes ? game->AnswerYes : game->AnswerNo) = true;
        EXPECT_TRUE(branch->IsRunning()) << "not at the phase yet";
        game->Show(ReelGamePhase::BetConfirm);
        // The poll itself does the work here: it sees the phase, takes the answer and makes the
        // jump. A further poll must not jump again.
        EXPECT_FALSE(branch->IsRunning());
        EXPECT_EQ(Values(), (Calls{yes ? "Jump won" : "Jump lost"}));
        EXPECT_FALSE(game->AnswerYes || game->AnswerNo) << "the answer taken is cleared";
        EXPECT_FALSE(branch->IsRunning());
        EXPECT_EQ(Values().size(), 1u);
    }
    // One event per start, with BetConfirm sent as 3. That is why the plain "3" in the next
    // command waits for the same phase.
    EXPECT_EQ(services.minigame.calls, (Calls{"SendReelEvent 3", "SendReelEvent 3"}));

    auto waiting = Start("ReelBranch", {"false", "won", "lost", "3"});
    game->Show(ReelGamePhase::BetConfirm);
    EXPECT_TRUE(waiting->IsRunning()) << "at the phase, no answer yet";
}

TEST_F(ReelBranchTest, WithoutWaitingOrAtTheExitPhaseItEndsWithoutLookingAtTheAnswers) {
    game->AnswerYes = true;
    auto noWait = Start("ReelBranch", {"TRUE", "won", "lost", "5"});
    // The first argument drops the wait for an answer, not the wait for the phase: the command
    // runs on until Gauge is shown and then ends without a jump.
    EXPECT_TRUE(noWait->IsRunning());
    game->Show(ReelGamePhase::Gauge);
    EXPECT_FALSE(noWait->IsRunning());

    game->Show(ReelGamePhase::Exit);
    // At the exit phase the command ends even though its first argument asks for an answer.
    // AnswerYes was set from the start and is still set at the end, so neither command consumed
    // it.
    auto atExit = Start("ReelBranch", {"false", "won", "lost", "Exit"});
    EXPECT_FALSE(atExit->IsRunning());
    EXPECT_TRUE(Values().empty());
    EXPECT_TRUE(game->AnswerYes);

    auto byDefault = Start("ReelBranch", {});
    EXPECT_EQ(services.minigame.calls.back(), "SendReelEvent 0");
}

TEST_F(ReelBranchTest, WithoutAReelGameItWarnsOnceAndEnds) {
    // Undoes the registration made by SetUp. The branch is then polled twice, and the count of one
    // warning shows that the second poll stays silent.
    GlobalGameState::SetReelGame({});
    auto branch = Start("ReelBranch", {"false", "won", "lost", "3"});
    EXPECT_FALSE(branch->IsRunning());
    EXPECT_FALSE(branch->IsRunning());
    EXPECT_EQ(support::CountLogged(engine::LogType::Warning, "ReelBranch: no reel game is registered"), 1u);
    EXPECT_TRUE(Values().empty());
}

TEST_F(BranchingCommandsTest, QueueFixedScriptRunsItsTwoEndingPhasesOnce) {
    auto command = Start("QueueFixedScript", {});
    EXPECT_EQ(command->SkipPolicy(), CommandSkipPolicy::Interactive);
    EXPECT_FALSE(command->CanAdvance());
    EXPECT_EQ(command->PanelKind(), 0);
    EXPECT_TRUE(command->IsRunning());
    EXPECT_TRUE(command->IsRunning()) << "while the scene switch is busy";
    EXPECT_EQ(services.ending.calls, (Calls{"LeaveToFixedScene"}));
    // Completes the pending scene switch, but the second phase does not begin until the command is
    // ticked. That tick both shows the ending and starts a one-second fade from opaque to
    // transparent black.
    services.ending.FinishAll();
    command->Tick();
    EXPECT_TRUE(command->IsRunning());
    EXPECT_EQ(services.ending.calls, (Calls{"LeaveToFixedScene", "ShowEnding"}));
    ASSERT_EQ(services.screen.fades.size(), 1u);
    const auto& fade = services.screen.fades[0];
    EXPECT_EQ(fade.from, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(fade.to, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(fade.seconds, 1.0f);
    EXPECT_TRUE(command->IsRunning()) << "while the ending shows";
    services.ending.FinishAll();
    command->Tick();
    EXPECT_FALSE(command->IsRunning());

    // Running the same command object again queues the script a second time but does not repeat
    // the scene switch or the ending, so it is finished immediately and the ending service still
    // has two calls.
    command->Args.Reset();
    command->Execute(PlayMode::Normal);
    EXPECT_FALSE(command->IsRunning()) << "a second run only queues";
    EXPECT_EQ(services.ending.calls.size(), 2u);
    EXPECT_EQ(Values(), (Calls{"QueueScript Ending forced", "QueueScript Ending forced"}));
}

}  // namespace branching_commands_test
}  // namespace orvane
