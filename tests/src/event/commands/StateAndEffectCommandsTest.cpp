// The effect, ending and dice commands and the variable, flag and game-state commands: each keyword
// against recording services (call, defaults, whether the line waits, its overrides), then small
// scripts on the player's own services.
#include "src/event/commands/JournalServices.h"
#include "src/event/player/ScriptRunFixture.h"
#include "src/presentation/ResumeFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "masterdata/tables/MapData.h"

#include "foundation/scripting/IEventEffectService.h"
#include "foundation/scripting/IEventFlowService.h"
#include "event/services/IEventService573.h"
#include "foundation/scripting/IEventService579.h"
#include "foundation/scripting/IEventService583.h"
#include "foundation/scripting/IEventService584.h"
#include "event/ScriptValueKey.h"
#include "event/services/IEventService576.h"
#include "event/services/IEventService577.h"
#include "foundation/scripting/IEventService585.h"
#include "event/steps/EndingStepService.h"
#include "event/steps/MinigameStepService.h"
#include "field/objects/DiceBoard.h"
#include "field/objects/DiceGambleGame.h"
#include "field/objects/DiceGameControl.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"

#include <gtest/gtest.h>

namespace orvane {
namespace state_effect_commands_test {

using recording_services::BusyStep;
using recording_services::Journal;
using recording_services::Note;
using Lines = std::vector<std::string>;

// The three step operations return a busy step even where the command should not wait. A fade row
// that ends with IsRunning false therefore shows that the command dropped the step, not that the
// step was already done.
class Effects : public IEventEffectService {
public:
    std::shared_ptr<IEventStep> FadeInObject(const std::string& key, float seconds) override {
        Note("FadeInObject", key, seconds);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> FadeOutObject(const std::string& key, float seconds) override {
        Note("FadeOutObject", key, seconds);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> PlayTransformSequence(int32_t number, bool flag) override {
        Note("PlayTransformSequence", number, flag);
        return BusyStep();
    }
    // Returns a number instead of a step, so there is nothing a command could wait for.
    int32_t SetLightingState(int32_t preset) override {
        Note("SetLightingState", preset);
        return 1;
    }
};

// A component, because the ending and minigame services are handed over as engine references to
// objects in the scene. Only the one operation under test is overridden; the rest keep the
// interface's own default bodies.
class Ending : public engine::MonoBehaviour, public IEventService576 {
public:
    std::shared_ptr<IEventStep> PlayEndingAnimation() override {
        Note("PlayEndingAnimation");
        return BusyStep();
    }
};

class Minigames : public engine::MonoBehaviour, public IEventService577 {
public:
    std::shared_ptr<IEventStep> SpawnDice() override { return Noted("SpawnDice"); }
    std::shared_ptr<IEventStep> SetDiceFlag(bool flag) override { return Noted("SetDiceFlag", flag); }
    std::shared_ptr<IEventStep> ThrowDice(DiceGameEvent event) override {
        return Noted("ThrowDice", static_cast<int>(event));
    }
    std::shared_ptr<IEventStep> RemoveDice() override { return Noted("RemoveDice"); }

private:
    // Notes the call and returns the shared empty step. The dice rows therefore show which call
    // was made and that nothing is left running afterwards.
    template <class... T>
    static std::shared_ptr<IEventStep> Noted(const T&... values) {
        Note(values...);
        return EmptyEventStep::Instance();
    }
};

class Values : public engine::MonoBehaviour, public IEventValueService {
public:
    void SetStringFlag(std::string_view key, bool on) override { Note("SetStringFlag", key, on); }
};

class Flow : public IEventFlowService {
public:
    void SetBattleFlag(int32_t value) override { Note("SetBattleFlag", value); }
    void SetAlternateHudMode(int32_t value) override { Note("SetAlternateHudMode", value); }
    void RestoreCheckpoint() override { Note("RestoreCheckpoint"); }
    // An empty tree name still takes its place in the note, so the defaults read "SetupCharacter 0
    // 0  0" with two spaces.
    void SetupCharacter(const std::string& name, int32_t mode, const std::string& tree, int32_t value) override {
        Note("SetupCharacter", name, mode, tree, value);
    }
};

class Requests : public IEventService573 {
public:
    void SetFlowValue(std::int32_t value) override { Note("SetFlowValue", value); }
};

class Items : public IEventService579 {
public:
    void Take(int32_t item, int32_t count) override { Note("Take", item, count); }
};

class Quests : public IEventService583 {
public:
    void AddIdFirst(int32_t id) override { Note("AddIdFirst", id); }
    void SetQuestActive(bool active) override { Note("SetQuestActive", active); }
    void RequestQuestNotice() override { Note("RequestQuestNotice"); }
    // The only quest operation here with a step. RequestQuestNotice returns nothing, which is why
    // MarkQuestFlag ends at once and RunQuestSequence waits.
    std::shared_ptr<IEventStep> WaitQuestNotice() override {
        Note("WaitQuestNotice");
        return BusyStep();
    }
};

class Modes : public IEventService584 {
public:
    void SetSpecialMode(int32_t mode) override { Note("SetSpecialMode", mode); }
};

class Rumbles : public IEventService585 {
public:
    // The high value comes first and the low one second, in the order the script line gives them.
    void Rumble(float high, float low, float seconds) override { Note("Rumble", high, low, seconds); }
    void StopRumble() override { Note("StopRumble"); }
};

// Builds a full set of recorders and the context the commands run in. The component services live
// on the game object and are only referenced by the set; the others are shared objects created for
// it. The object is declared first because the constructor body adds components to it.
struct Recorders {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Services");
    std::shared_ptr<EventScriptContext> context;
    CommandTypeRegistry registry;

    Recorders() {
        // The journal is shared by all recorders in the program, so it is emptied here to let each
        // case compare its full content.
        Journal().clear();
        EventHandlerSet set;
        set.WithEffectService(std::make_shared<Effects>())
            .WithService576(engine::Ref<IEventService576>(object->AddComponent<Ending>()))
            .WithService577(engine::Ref<IEventService577>(object->AddComponent<Minigames>()))
            .WithValueService(engine::Ref<IEventValueService>(object->AddComponent<Values>()))
            .WithFlowService(std::make_shared<Flow>())
            .WithService573(std::make_shared<Requests>())
            .WithService579(std::make_shared<Items>())
            .WithService583(std::make_shared<Quests>())
            .WithService584(std::make_shared<Modes>())
            .WithService585(std::make_shared<Rumbles>());
        context = set.BuildContext();
    }
    std::unique_ptr<ScriptCommand> Run(const std::string& keyword, std::vector<std::string> args) {
        auto command = registry.Create("Script", 0, ScriptLine("", keyword, std::move(args)), context);
        if (!command) return command;
        // The arguments are rewound before the run so that the command reads them from the first
        // one.
        command->Args.Reset();
        command->Execute(PlayMode::Normal);
        return command;
    }
};

// One new Recorders per row keeps the rows independent. Besides the call, each row checks the
// command's overrides; the defaults in Case describe a plain command, so a row spells out only
// what differs from that.
TEST(StateAndEffectCommandsTest, EachKeywordCallsItsOperationWithItsDefaultsAndWaitsOnlyWhereItShould) {
    struct Case {
        std::string keyword;
        std::vector<std::string> args;
        std::string call;  // empty: no call
        // Whether the command is still running right after Execute, with no frame in between.
        bool waits = false;
        bool canAdvance = true;
        // SpawnDice is the only row with another policy, Interactive.
        CommandSkipPolicy skip = CommandSkipPolicy::Standard;
        bool holds = false;
    };
    // Several defaults are easy to misread. SetDiceFlag passes on the opposite of its argument:
    // "true" gives 0, while no argument or "yes", which is not read as true, gives 1.
    // SetBattleValue without a number sends -1, not 0. RunQuestSequence's second argument decides
    // whether the script may advance during the wait. ConfigureCharacter's id 10000012900 does not
    // fit 32 bits and is passed as text. A NaN in any case, even with spaces around it, suppresses
    // the whole Rumble call.
    const Case cases[] = {
        {"ShowEffectObject", {"Lamp"}, "FadeInObject Lamp 0"},
        {"ShowEffectObject", {"Lamp", "1.5"}, "FadeInObject Lamp 1.5"},
        {"HideEffectObject", {"Lamp", "1"}, "FadeOutObject Lamp 1"},
        {"PlayTransformSequence", {}, "PlayTransformSequence 0 0", true},
        {"PlayTransformSequence", {"3", "true"}, "PlayTransformSequence 3 1", true},
        {"SetLightingPreset", {"1"}, "SetLightingState 1"},
        {"PlayEndingAnimation", {}, "PlayEndingAnimation", true, true, CommandSkipPolicy::Standard, true},
        {"SpawnDice", {}, "SpawnDice", false, true, CommandSkipPolicy::Interactive},
        {"SetDiceFlag", {}, "SetDiceFlag 1"},
        {"SetDiceFlag", {"true"}, "SetDiceFlag 0"},
        {"SetDiceFlag", {"yes"}, "SetDiceFlag 1"},
        {"ThrowDice", {}, "ThrowDice 0"},
        {"ThrowDice", {"Judge"}, "ThrowDice 2"},
        {"ThrowDice", {"4"}, "ThrowDice 4"},
        {"RemoveDice", {}, "RemoveDice"},
        {"ClearFlag", {"seen"}, "SetStringFlag seen 0"},
        {"SetSuppressBootstrap", {}, "SetBattleFlag 1"},
        {"SetSuppressBootstrap", {"false"}, "SetBattleFlag 0"},
        {"SetGameStateSwitch", {}, "SetAlternateHudMode 1"},
        {"SetGameStateSwitch", {"False"}, "SetAlternateHudMode 0"},
        {"ResetFieldState", {}, "RestoreCheckpoint"},
        {"ConfigureCharacter", {"10000012900", "2", "Patrol", "5"}, "SetupCharacter 10000012900 2 Patrol 5"},
        {"ConfigureCharacter", {}, "SetupCharacter 0 0  0"},
        {"SetBattleValue", {}, "SetFlowValue -1"},
        {"SetBattleValue", {"3"}, "SetFlowValue 3"},
        {"SetSpecialMode", {"8"}, "SetSpecialMode 8"},
        {"AddCollectionId", {"31"}, "AddIdFirst 31"},
        {"SetQuestActive", {}, "SetQuestActive 0"},
        {"SetQuestActive", {"true"}, "SetQuestActive 1"},
        {"MarkQuestFlag", {}, "RequestQuestNotice"},
        {"RunQuestSequence", {}, "WaitQuestNotice", true, false},
        {"RunQuestSequence", {"", "true"}, "WaitQuestNotice", true, true},
        {"TakeItem", {"5", "0"}, "Take 5 0"},
        {"Rumble", {"0.8", "0.2", "1.5"}, "Rumble 0.8 0.2 1.5"},
        {"Rumble", {}, "Rumble 0 0 0"},
        {"Rumble", {"0.8", "NaN", "1.5"}, ""},
        {"Rumble", {"0.8", "0.2", " nan "}, ""},
        {"StopRumble", {}, "StopRumble"},
    };
    for (const Case& c : cases) {
        Recorders services;
        const auto command = services.Run(c.keyword, c.args);
        ASSERT_TRUE(command) << c.keyword;
        // An empty call stands for an empty journal, so the two NaN rows fail if the service is
        // reached at all.
        EXPECT_EQ(Journal(), c.call.empty() ? Lines{} : Lines{c.call}) << c.keyword << " " << c.call;
        EXPECT_EQ(command->IsRunning(), c.waits) << c.keyword;
        EXPECT_EQ(command->CanAdvance(), c.canAdvance) << c.keyword;
        EXPECT_EQ(command->SkipPolicy(), c.skip) << c.keyword;
        EXPECT_EQ(command->HoldsFastForward(), c.holds) << c.keyword;
        // None of these commands asks for a change of the message panel.
        EXPECT_EQ(command->PanelKind(), ScriptCommand::KeepPanel) << c.keyword;
    }
}

TEST(StateAndEffectCommandsTest, AnEndingServiceWithoutTheAnimationPlaysNothing) {
    Recorders services;
    // Replaces the recorder in the finished context before the command is created. The default
    // service neither notes anything nor leaves a step running, and the command has to cope with
    // that by ending at once.
    services.context->Service576 = EventHandlerSet::DefaultService<IEventService576>();
    const auto command = services.Run("PlayEndingAnimation", {});
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(command->IsRunning());
}

// Scripts on the player's own services and the game state's tables.
class StateScriptTest : public ::testing::Test {
protected:
    // The commands are registered before any script is played, and the game state is reset both
    // here and in TearDown because its tables are static and would carry values into the next
    // test. The captured log is emptied so that the log counts cover this test alone.
    void SetUp() override {
        script_run_test::RegisterCommands();
        gstest::ResetGameState();
        script_run_test::Journal().clear();
        engine::Debug::ClearCaptured();
        player = EventScriptPlayer::Instance();
        player->ModeIndicator = engine::GameObject::Create("ModePanel")->AddComponent<ModePanel>();
    }
    void TearDown() override { gstest::ResetGameState(); }

    // Runs up to 600 frames. The second look at IsPlaying covers a script that has already
    // finished when the wait ends or never needed a frame, whatever RunUntil itself reports.
    static bool RunToEnd() {
        return engine::Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 600) ||
               !EventScriptPlayer::IsPlaying();
    }
    // The labels of the recording lines that ran, in order.
    static Lines Starts() {
        Lines labels;
        for (const auto& record : script_run_test::Journal())
            if (record.what.ends_with(":exec")) labels.push_back(record.what.substr(0, record.what.size() - 5));
        return labels;
    }

    engine::Ref<EventScriptPlayer> player;
};

TEST_F(StateScriptTest, VariablesLandInTheirTablesAndAnExpressionReadsTheNumber) {
    // Placed in table A beforehand, so that the later SetTextVar of the same name leaves two
    // values to choose between.
    GameState::TextTableA["name"] = "first";
    // The script context is used for the binding below before any script has played, so the player
    // has to be initialized first.
    player->EnsureInitialized();
    std::int32_t money = 40;
    player->ScriptContext()->Bindings().Bind(ScriptValueKey::Money, [&] { return money; },
                                             [&](std::int32_t value) { money = value; });
    // The number is set first and then compared by JumpIf, so reaching "yes" shows that the stored
    // text "12" is read as a number. StopScript closes the "no" branch; without it, that branch
    // would run on into "yes" and both labels would be recorded.
    const auto script = script_run_test::MakeScript(
        "Variables", {{"", "SetNumberVar", {"score", "12"}},
                      {"", "SetTextVar", {"name", "second"}},
                      {"", "SetGameValue", {"Mony", "5"}},
                      {"", "JumpIf", {"score == 12", "yes", "no"}},
                      {"no", "RecStep", {"0"}},
                      {"", "StopScript", {}},
                      {"yes", "RecStep", {"0"}}});
    player->Play(script, false);
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(Starts(), Lines{"yes"});
    EXPECT_EQ(GameState::TextTableA["score"], "12");
    EXPECT_TRUE(player->EvaluateCondition("score == 12"));
    std::string name;
    // SetTextVar wrote "second" to table B, but the lookup finds "first" in table A before it gets
    // there. Both tables are checked, because the lookup alone would not show where the new value
    // went.
    ASSERT_TRUE(player->ScriptContext()->Variables->TryGetValue("name", name));
    EXPECT_EQ(name, "first") << "table A is read first";
    EXPECT_EQ(GameState::TextTableB["name"], "second");
    EXPECT_EQ(money, 40) << "a misspelled key changes nothing";
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning) + engine::Debug::CountOf(engine::LogType::Error), 0u)
        << "and logs nothing";

    // The value is set, not added to: 40 becomes 5, where adding would give 45.
    player->Play(script_run_test::MakeScript("Money", {{"", "SetGameValue", {"Money", "5"}}}), false);
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(money, 5);
}

TEST_F(StateScriptTest, TheRumbleDrivesTheMotorsSwappedAndANaNOrACountOfZeroOnlyLogs) {
    // Starts from an input system without devices, so the pad added next is the one that gets the
    // rumble and its reset count starts fresh.
    inputsys::InputSystem::Reset();
    auto* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    InputHub::SetCurrentDevice(pad);
    InputHub::SetRumble(std::make_shared<RumbleService>());
    // A known balance of 100 makes any change by the later TakeItem line visible.
    GlobalGameState::Items()->Wallet().Clear();
    GlobalGameState::Items()->Wallet().Add(100);

    player->Play(script_run_test::MakeScript("Shake", {{"", "Rumble", {"0.8", "0.2", "1.5"}}}), false);
    EXPECT_TRUE(RunToEnd());
    // The line gives high before low, while the pad lists low before high: 0.8 must reach the
    // high-frequency motor and 0.2 the low one. Unequal values are needed, or a mix-up would go
    // unnoticed.
    EXPECT_FLOAT_EQ(pad->lowFrequencyMotorSpeed(), 0.2f);
    EXPECT_FLOAT_EQ(pad->highFrequencyMotorSpeed(), 0.8f);
    // At 60 frames a second, 1.5 s are 90 frames, so 95 leave a small margin. A count of exactly 1
    // also shows that the motors are stopped once and not again on each later frame.
    engine::Player::Step(95);
    EXPECT_EQ(pad->resetHapticsCount(), 1) << "stopped after 1.5 s";

    // Both lines are in one script, so the second one running also shows that the rejected rumble
    // does not stop the script.
    player->Play(script_run_test::MakeScript("NoShake", {{"", "Rumble", {"0.5", "NaN", "1"}},
                                                         {"", "TakeItem", {"5", "0"}}}),
                 false);
    EXPECT_TRUE(RunToEnd());
    // The valid 0.5 for the high motor is dropped as well: one NaN cancels the whole rumble, not
    // just its own value.
    EXPECT_FLOAT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f) << "NaN rumbles nothing";
    EXPECT_FLOAT_EQ(pad->highFrequencyMotorSpeed(), 0.0f);
    EXPECT_EQ(GlobalGameState::Items()->Wallet().Balance(), 100);
    // Warnings and errors are added up, so the test accepts either level for the message.
    EXPECT_GE(engine::Debug::CountOf(engine::LogType::Error) + engine::Debug::CountOf(engine::LogType::Warning), 1u)
        << "a count of 0 is logged";
}

}  // namespace state_effect_commands_test
}  // namespace orvane

namespace orvane {
namespace state_effect_commands_test {

TEST_F(StateScriptTest, AScriptReachesTheScenesDiceGameThroughItsMinigameService) {
    const auto services = engine::GameObject::Create("Services");
    const auto minigame = services->AddComponent<MinigameStepService>();
    const auto ending = services->AddComponent<EndingStepService>();
    const auto game = engine::GameObject::Create("Dice")->AddComponent<DiceGambleGame>();
    const auto control = game->gameObject()->AddComponent<DiceGameControl>();
    // The control needs its game before the script starts, because the bet and the total asked for
    // by the script are reached through it.
    control->Game = game;
    // Fixes the dice without a throw. The label the jump reaches is "26", not the sum 8, so labels
    // for this command are not written as plain sums.
    game->SetDice(2, 6);

    player->Play(script_run_test::MakeScript("Dice", {{"", "SetDiceFlag", {}}, {"", "DiceTotalJump", {}},
                                                      {"26", "RecStep", {"0"}}}),
                 false);
    EXPECT_TRUE(RunToEnd());
    // SetDiceFlag without an argument passes on true, which shows up in the game as a bet of 1.
    EXPECT_EQ(game->Bet, 1);
    EXPECT_EQ(Starts(), Lines{"26"}) << "the total jumps to its label";
    // No test code puts these services into the context: the player has found the scene's
    // components itself, and they must be the very objects created above.
    EXPECT_EQ(player->ScriptContext()->Service577.get(), static_cast<IEventService577*>(minigame.get()));
    EXPECT_EQ(player->ScriptContext()->Service576.get(), static_cast<IEventService576*>(ending.get()));
    EXPECT_EQ(minigame->DiceGame(), control);
}

// Map 12 of a village with a day and a night scene, a field directory holding a lamp, and the
// player's own effect service.
class MapScriptTest : public resumetest::ResumeFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because it provides the root folder and the host used
        // below. Its host is then destroyed and a new one made once the map table has been
        // written, so that the tables in use include map 12.
        ResumeFixture::SetUp();
        engine::Player::SetFrameRate(60);
        engine::Object::DestroyImmediate(host_->gameObject().get());
        mdtest::WriteFile(root_ / "tables/MapData.bytes",
                          mdtest::ListBytes<MapData>({resumetest::Map(12, "Village_Day", "Village_Night", false)}));
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("MapData.bytes")})}));
        directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        // The lamp is inactive but registered by name, so the effect commands can find it through
        // the directory although it is hidden.
        lamp = engine::GameObject::Create("Lamp");
        lamp->SetActive(false);
        directory->Registry->RegisterObject(engine::Ref<engine::Object>(lamp), "Lamp");
        // One frame passes before the player is fetched, which lets the new components go through
        // their start.
        engine::Player::Step();
        player = EventScriptPlayer::Instance();
        player->ModeIndicator = engine::GameObject::Create("ModePanel")->AddComponent<ModePanel>();
        director = SceneDirector::Instance();
    }

    // Plays the lines; true once the script has ended within the frames.
    bool Play(const std::vector<script_run_test::Line>& lines, int maxFrames = 900) {
        player->Play(script_run_test::MakeScript("Map", lines, true), false);
        return engine::Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, maxFrames);
    }

    engine::Ref<SceneObjectDirectory> directory;
    engine::Ref<engine::GameObject> lamp;
    engine::Ref<EventScriptPlayer> player;
    engine::Ref<SceneDirector> director;
};

TEST_F(MapScriptTest, FadesOfNoneAndOneSecondDoNotHoldTheScript) {
    ASSERT_TRUE(Play({{"", "ShowEffectObject", {"Lamp", "0"}}}, 5));
    EXPECT_TRUE(lamp->activeSelf()) << "shown at once";
    // The fade lasts 1 s, which is 60 frames at the rate set in SetUp. Ending in fewer than 10
    // frames is therefore only possible if the script went on without it.
    const int start = engine::Time::frameCount();
    ASSERT_TRUE(Play({{"", "HideEffectObject", {"Lamp", "1"}}}, 5));
    EXPECT_LT(engine::Time::frameCount() - start, 10) << "the script did not wait for the fade";
    // The object stays active while it fades; being inactive here would mean that the fade was
    // skipped.
    EXPECT_TRUE(lamp->activeSelf()) << "still fading out";
}

TEST_F(MapScriptTest, ChangeMapTakesTheSceneOfTheDayPhaseAndIgnoresABadIdOrAnUnsetVariable) {
    // Phase 1 leads to the day scene and phase 0 to the night scene of the same map id. The order
    // matters for the rest of the test: night comes last, so Village_Night is the scene that the
    // bad ids below must leave in place.
    for (const auto& [phase, scene] : std::vector<std::pair<int, std::string>>{{1, "Village_Day"}, {0, "Village_Night"}}) {
        GameState::DayPhase = phase;
        ASSERT_TRUE(Play({{"", "ChangeMap", {"12"}}})) << phase;
        EXPECT_EQ(director->ActiveSceneName(), scene);
    }
    // "12x" must not be read as 12 and "nowhere" is a variable without a value. In both cases the
    // script ends within 5 frames and the director stays idle, so a bad id does not leave the
    // script waiting.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"12x"}, std::vector<std::string>{"nowhere", "true"}}) {
        ASSERT_TRUE(Play({{"", "ChangeMap", args}}, 5)) << args[0];
        EXPECT_FALSE(director->IsBusy()) << args[0];
        EXPECT_EQ(director->ActiveSceneName(), "Village_Night");
    }
    GameState::TextTableA["destination"] = "12";
    // The phase is switched back to day because the night scene is still active; with phase 0 a
    // successful change would look the same as none.
    GameState::DayPhase = 1;
    // "true" makes the first argument a variable name, so "destination" is resolved to 12 through
    // table A before the map is looked up.
    ASSERT_TRUE(Play({{"", "ChangeMap", {"destination", "true", "false"}}}));
    EXPECT_EQ(director->ActiveSceneName(), "Village_Day") << "the id from the variable";
}

}  // namespace state_effect_commands_test
}  // namespace orvane
