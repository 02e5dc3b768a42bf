// What script commands share: the argument-driven advance flag, the panel mode of SetPanelMode,
// the argument checks at script start, the preloaded asset, the two blocking rules and the lines
// that do nothing.
#include "src/event/player/ScriptRunFixture.h"

#include "boot/AssetAddress.h"
#include "event/CommandTypeRegistry.h"
#include "event/EventHandlerSet.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "event/commands/AssetPreload.h"
#include "event/commands/CommandChecks.h"
#include "event/commands/PoseRules.h"
#include "support/Expectations.h"
#include "support/TestPaths.h"

#include "addressables/Addressables.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace command_conventions_test {

using engine::Player;
using script_run_test::Line;
using script_run_test::MakeScript;
using script_run_test::Note;

// Advance flags decided by argument 1, starting true or false.
struct AdvanceFromTrue final : AdvanceFlagCommand {
    // The base takes the index of the deciding argument and the value kept when that argument
    // decides nothing.
    AdvanceFromTrue() : AdvanceFlagCommand(1, true) {}
    void Execute(PlayMode) override {}
};
// Paired with the type above, it tells an argument that sets the flag from one that leaves it
// alone: only in the second case do the two types differ.
struct AdvanceFromFalse final : AdvanceFlagCommand {
    AdvanceFromFalse() : AdvanceFlagCommand(1, false) {}
    void Execute(PlayMode) override {}
};

// Checks its arguments as the variable commands do.
struct CheckedCommand final : ScriptCommand {
    // The check sits in OnPrepare, which the player runs for the lines of a script before the
    // first of them executes. Execute is empty, so logged errors can only come from the
    // preparation.
    void OnPrepare() override { CommandChecks::CheckNameAndNumber(*this); }
    void Execute(PlayMode) override {}
};

// Loads the event script named by argument 0 and notes what it got when it runs.
struct PreloadProbe final : ScriptCommand {
    // Argument 0 is turned into an address by AssetAddress::EventScript; "Opening" becomes
    // "Event/Script/Opening".
    AssetPreload<EventScriptAsset> Preload{0, &AssetAddress::EventScript};
    std::vector<std::string> Ran;
    task::Task<void> LoadAsync() override { return Preload.Load(Args); }
    void Execute(PlayMode) override {
        // An empty or failed load gives no asset, and Ran then stays empty. That is how the tests
        // see a line that did nothing.
        if (const auto script = Preload.Asset()) Ran.push_back(script->Name());
    }
    void OnScriptEnd() override { Preload.Release(); }
};

// Pose commands busy for the ticks of argument 1 (argument 0 names the actor).
struct PoseStep : ScriptCommand {
    // Ticks still to go. Zero means finished, and a negative value would not count down, because
    // Tick only lowers positive ones.
    int left = 0;
    void Execute(PlayMode) override {
        left = Args.IntAt(1, 0);
        Note(*this, "exec");
    }
    void Tick() override {
        // The note is written before the countdown, so "3" leaves exactly three tick notes, the
        // last of them in the tick that ends the command.
        Note(*this, "tick");
        if (left > 0) --left;
    }
    bool IsRunning() override { return left != 0; }
};
// The rule is given this command as well as the other one, since it has to compare the actors the
// two name.
struct ActorPoseProbe final : PoseStep, SameActorRule {
    bool Blocks(const ScriptCommand& other) const override { return SameActorRule::Blocks(*this, other); }
};
// The same rule, busy for two ticks whatever its arguments.
struct ActorPoseHold final : PoseStep, SameActorRule {
    void Execute(PlayMode mode) override {
        // The base runs first for its "exec" note and sets the counter from the arguments; the 2
        // must come after it or it would be overwritten. This lets a line without arguments stay
        // busy.
        PoseStep::Execute(mode);
        left = 2;
    }
    bool Blocks(const ScriptCommand& other) const override { return SameActorRule::Blocks(*this, other); }
};
// Here the rule needs only the other command, as there is one player and no name to compare.
struct PlayerSitProbe final : PoseStep, PlayerPoseRule {
    bool Blocks(const ScriptCommand& other) const override { return PlayerPoseRule::Blocks(other); }
};
// Carries the player rule but does not override Blocks, so while it runs it does not hold up a
// sit. That makes the rule work in one direction only.
struct PlayerStopProbe final : PoseStep, PlayerPoseRule {};

// The static initialiser runs once per process, so every test may call this without registering a
// keyword twice. The "Convention" prefix keeps the probes apart from real keywords.
void RegisterProbes() {
    static const bool registered = [] {
        CommandTypeRegistry::Register<AdvanceFromTrue>("ConventionAdvanceFromTrue");
        CommandTypeRegistry::Register<AdvanceFromFalse>("ConventionAdvanceFromFalse");
        CommandTypeRegistry::Register<CheckedCommand>("ConventionChecked");
        CommandTypeRegistry::Register<PreloadProbe>("ConventionPreload");
        CommandTypeRegistry::Register<ActorPoseProbe>("ConventionActorPose");
        CommandTypeRegistry::Register<ActorPoseHold>("ConventionActorPoseHold");
        CommandTypeRegistry::Register<PlayerSitProbe>("ConventionPlayerSit");
        CommandTypeRegistry::Register<PlayerStopProbe>("ConventionPlayerStop");
        return true;
    }();
    static_cast<void>(registered);
}

std::unique_ptr<ScriptCommand> Make(const std::string& keyword, std::vector<std::string> args) {
    // Registration comes before the lookup, otherwise the keyword would be unknown on the first
    // call. The context is built from an empty handler set, so these commands must do without
    // services.
    RegisterProbes();
    CommandTypeRegistry registry;
    return registry.Create("Conventions", 0, ScriptLine("", keyword, std::move(args)),
                           EventHandlerSet().BuildContext());
}

// The last two fields are the CanAdvance answers expected from the two flag commands for the same
// arguments.
struct AdvanceCase {
    std::vector<std::string> args;
    bool fromTrue;
    bool fromFalse;
};

TEST(CommandConventionsTest, OnlyTheWordsTrueAndFalseSetTheAdvanceFlag) {
    // Case and surrounding blanks do not matter: "FALSE" and " true " both count. "1", "yes" and a
    // missing argument keep the starting value, so the two columns differ. In the last row "false"
    // is argument 0, which is not consulted.
    const std::vector<AdvanceCase> cases = {
        {{"x", "True"}, true, true},   {{"x", "FALSE"}, false, false}, {{"x", " true "}, true, true},
        {{"x", "1"}, true, false},     {{"x", "yes"}, true, false},    {{"x"}, true, false},
        {{"false", "x"}, true, false},
    };
    for (const auto& c : cases) {
        const std::string shown = ::testing::PrintToString(c.args);
        auto fromTrue = Make("ConventionAdvanceFromTrue", c.args);
        auto fromFalse = Make("ConventionAdvanceFromFalse", c.args);
        EXPECT_EQ(fromTrue->CanAdvance(), c.fromTrue) << shown;
        EXPECT_EQ(fromFalse->CanAdvance(), c.fromFalse) << shown;
        EXPECT_EQ(fromTrue->Args.Cursor(), 0u) << "the read leaves the cursor at 0";
    }
}

TEST(CommandConventionsTest, SetPanelModeTakesAModeByNameOrNumberAndKeepsThePanelOtherwise) {
    // Names must match in case: "All" gives 7 but "all" and "ALL" do not. A number is taken as it
    // is. 16 is the answer when no mode can be read, also for a line without arguments.
    const std::vector<std::pair<std::vector<std::string>, std::int32_t>> cases = {
        {{"All"}, 7}, {{"7"}, 7}, {{"Third"}, 4}, {{"None"}, 0}, {{"all"}, 16}, {{"ALL"}, 16}, {{"soon"}, 16}, {{}, 16},
    };
    for (const auto& [args, kind] : cases) {
        auto command = Make("SetPanelMode", args);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->PanelKind(), kind) << ::testing::PrintToString(args);
        command->Execute(PlayMode::Normal);
        EXPECT_TRUE(command->IsAllDone()) << "it does nothing itself";
    }
}

TEST(CommandConventionsTest, TheNameAndNumberChecksLogAndNeverStopTheCommand) {
    struct Case {
        std::vector<std::string> args;
        std::size_t nameErrors;
        std::size_t numberErrors;
    };
    // A missing argument counts as a blank name and as a bad number, so an empty line logs both. A
    // negative number passes; "1.5" is not whole and "9999999999" does not fit 32 bits.
    const std::vector<Case> cases = {
        {{"key", "12"}, 0, 0}, {{"key", "-3"}, 0, 0},   {{" \t", "12"}, 1, 0}, {{}, 1, 1},
        {{"key", ""}, 0, 1},   {{"key", "1.5"}, 0, 1},  {{"key", "9999999999"}, 0, 1}, {{"", "x"}, 1, 1},
    };
    for (const auto& c : cases) {
        // The captured log is shared by all cases, so it is emptied before each one to make the
        // counts exact.
        engine::Debug::ClearCaptured();
        auto command = Make("ConventionChecked", c.args);
        command->OnPrepare();
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(support::CountLogged(engine::LogType::Error, CommandChecks::BlankNameLog), c.nameErrors) << shown;
        EXPECT_EQ(support::CountLogged(engine::LogType::Error, CommandChecks::BadNumberLog), c.numberErrors) << shown;
    }
}

// Works on single commands without a player, so the tests call load, execution and script end
// themselves, in the order the player would.
class PreloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }
    // Takes a command made from "ConventionPreload" only, because the cast is unchecked. The
    // returned reference points into the caller's command, which must outlive it.
    static PreloadProbe& Prepared(std::unique_ptr<ScriptCommand>& command) {
        auto& probe = static_cast<PreloadProbe&>(*command);
        const task::Task<void> load = probe.LoadAsync();
        // The load needs frames to finish, so the player loop is stepped, for at most 60 frames.
        Player::RunUntil([&] { return load.IsCompleted(); }, 60);
        // The task succeeds even when the asset could not be loaded; a failure shows only in the
        // missing asset. A line with a wrong name therefore does not break the start of its
        // script.
        EXPECT_EQ(load.Status(), task::TaskStatus::Succeeded);
        probe.Execute(PlayMode::Normal);
        return probe;
    }
};

TEST_F(PreloadTest, TheNamedAssetIsLoadedBeforeTheLineRunsAndReleasedAtTheScriptsEnd) {
    auto command = Make("ConventionPreload", {"Opening"});
    PreloadProbe& probe = Prepared(command);
    EXPECT_EQ(probe.Ran, (std::vector<std::string>{"Opening"}));
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("Event/Script/Opening"), 1);
    probe.OnScriptEnd();
    // The second call checks that releasing twice gives back a single reference: the count ends at
    // 0 and the handle is no longer valid.
    probe.OnScriptEnd();
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("Event/Script/Opening"), 0);
    EXPECT_FALSE(probe.Preload.Handle().IsValid());
}

TEST_F(PreloadTest, AnEmptyArgumentLoadsNothingAndAFailedLoadLeavesTheLineDoingNothing) {
    // An absent argument and an empty one are treated alike: neither asks for an address.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        auto command = Make("ConventionPreload", args);
        PreloadProbe& probe = Prepared(command);
        EXPECT_FALSE(probe.Preload.Handle().IsValid()) << "no load started";
        EXPECT_TRUE(probe.Ran.empty());
    }
    // Two ways to fail: an address that the content does not have, and an existing one that is
    // told to fail. Both leave a valid handle without an asset, which still has to be released at
    // the script's end.
    for (const char* missing : {"NoSuchScript", "Opening"}) {
        addressables::Addressables::SetFailingKey("Event/Script/Opening");
        auto command = Make("ConventionPreload", {missing});
        PreloadProbe& probe = Prepared(command);
        EXPECT_TRUE(probe.Preload.Handle().IsValid()) << missing << ": a failed handle is held";
        EXPECT_TRUE(probe.Ran.empty()) << missing;
        probe.OnScriptEnd();
    }
}

// The run loop with the recording commands of the player's tests.
class ConventionRunTest : public script_run_test::ScriptRunTest {
protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        // The player makes its commands by keyword, so the probes must be registered before a test
        // plays a script.
        RegisterProbes();
    }
};

TEST_F(ConventionRunTest, ACommandPosingAnActorWaitsForTheOnePosingTheSameActorEvenOnALineThatDoesNotWait) {
    // The false at the end of each line means the run does not wait for it. "c" can then start in
    // the same frame as "a", while "b", which also names "Hero", is held until the three ticks of
    // "a" are over.
    const auto script = MakeScript("Poses", {{"a", "ConventionActorPose", {"Hero", "3"}, false},
                                              {"c", "ConventionActorPose", {"Mate", "0"}, false},
                                              {"b", "ConventionActorPose", {"Hero", "0"}, false},
                                              {"d", "ConventionActorPoseHold", {}, false},
                                              {"e", "ConventionActorPose", {}, false}});
    player->Play(script, false);
    ASSERT_TRUE(RunToEnd());
    const int first = StartFrame("a");
    EXPECT_EQ(StartFrame("c"), first) << "another actor: alongside";
    EXPECT_EQ(Count("a:tick"), 3);
    EXPECT_LT(LastIndex("a:tick"), LastIndex("b:exec")) << "the same actor: once a is done";
    // "d" and "e" have no arguments, so both actor names are empty and compare equal. "d" keeps
    // itself busy for two ticks without needing an argument.
    EXPECT_LT(LastIndex("d:tick"), LastIndex("e:exec")) << "two lines naming no actor name the same one";
}

TEST_F(ConventionRunTest, ThePlayersStopWaitsBehindItsSitButNotTheOtherWayRound) {
    // The running command is the one asked whether it blocks the next. The sit runs for three
    // ticks and answers yes to the stop, so the stop starts after the last of them.
    const auto sitFirst = MakeScript("SitFirst", {{"sit", "ConventionPlayerSit", {"", "3"}, false},
                                                   {"stop", "ConventionPlayerStop", {"", "0"}, false}});
    player->Play(sitFirst, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_LT(LastIndex("sit:tick"), LastIndex("stop:exec"));

    // Both scripts use the labels "sit" and "stop", so the notes of the first run are dropped
    // before the second is measured.
    script_run_test::Journal().clear();
    // With the order turned round the running stop does not block, and both lines start in the
    // same frame although the stop has three ticks to go.
    const auto stopFirst = MakeScript("StopFirst", {{"stop", "ConventionPlayerStop", {"", "3"}, false},
                                                     {"sit", "ConventionPlayerSit", {"", "0"}, false}});
    player->Play(stopFirst, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(StartFrame("sit"), StartFrame("stop"));
}

TEST_F(ConventionRunTest, LinesThatDoNothingKeepTheirPlaceAndLabelsAndSetPanelModeSetsThePanel) {
    // The jump lands on an Anchor line, which shows that a line without effect can still be a
    // target. "skipped" would appear in the starts if the label were lost.
    const auto script = MakeScript("Quiet", {{"", "Jump", {"here"}},
                                              {"skipped", "RecStep", {"0"}},
                                              {"here", "Anchor", {}},
                                              {"", "Nop", {}},
                                              {"", "Remark", {"a note"}},
                                              {"", "Blank", {}},
                                              {"", "Spacer", {}},
                                              {"", "SetPanelMode", {"Third"}},
                                              {"end", "RecStep", {"-1"}}});
    player->Play(script, false);
    // "end" holds the script open, so the panel mode can be read before the script finishes; the
    // advance requested below releases it.
    Player::RunUntil([&] { return StartFrame("end") >= 0; }, 60);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"end"}));
    EXPECT_EQ(panel->Mode, ModePanelMode::Third) << "the line after keeps the panel";
    EXPECT_EQ(script_run_test::Logged(engine::LogType::Warning, std::string(CommandTypeRegistry::UnknownKeywordLog)), 0u);
    player->RequestAdvance();
    EXPECT_TRUE(RunToEnd());
    EXPECT_TRUE(player->Faults().empty());
}

TEST_F(ConventionRunTest, LabelsThatNoLineCarriesAreLoggedAtTheStartAndTheScriptRunsOn) {
    const auto script = MakeScript("Checked", {{"", "Jump", {"nowhere"}, false},
                                                {"", "JumpIf", {"0", "", "gone"}, false},
                                                {"", "Jump", {""}, false},
                                                {"", "JumpIf", {"1", "end", "end"}, false},
                                                {"", "ConventionChecked", {" ", "x"}, false},
                                                {"end", "RecStep", {"0"}}});
    player->Play(script, false);
    // Stops at the first event, when the checks are done but no line has started; StartFrame is
    // still negative for "end".
    Player::RunUntil([&] { return !events.empty(); }, 10);
    ASSERT_LT(StartFrame("end"), 0) << "checked before any line runs";
    EXPECT_EQ(script_run_test::Logged(engine::LogType::Warning, std::string(EventScriptPlayer::MissingLabelLog)), 2u)
        << "one per missing label";
    EXPECT_EQ(script_run_test::Logged(engine::LogType::Error, std::string(CommandChecks::BlankNameLog)), 1u);
    EXPECT_EQ(script_run_test::Logged(engine::LogType::Error, std::string(CommandChecks::BadNumberLog)), 1u);
    // The same bad labels are met again while running. Each failed jump continues with the next
    // line, until the last JumpIf reaches "end".
    ASSERT_TRUE(RunToEnd());
    EXPECT_GE(StartFrame("end"), 0);
    EXPECT_TRUE(player->Faults().empty());
}

}  // namespace command_conventions_test
}  // namespace orvane
