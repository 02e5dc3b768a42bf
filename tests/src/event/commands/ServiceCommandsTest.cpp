// The thin service commands and the camera commands against recording services: what each line
// calls with which arguments and defaults, whether the command waits for the returned step, and the
// commands that combine several services (quest rewards, game values, the spawn's preparation).
#include "src/event/commands/JournalServices.h"
#include "src/masterdata/tables9/Fixture.h"

#include "boot/AssetAddress.h"
#include "foundation/scripting/IScriptValueStore.h"
#include "event/ScriptValueKey.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace service_commands_test {

using recording_services::Journal;
using recording_services::RecordingContext;
using Lines = std::vector<std::string>;

// Each row runs in a new RecordingContext, and the journal must then hold exactly the expected
// line, so an extra call fails a row just as a missing one does. The state checks follow straight
// after the run, before any frame passes.
TEST(ServiceCommandsTest, EachKeywordCallsItsOperationAndKeepsTheStepOnlyWhereItWaits) {
    struct Case {
        std::string keyword;
        std::vector<std::string> args;
        std::string call;  // empty: no call
        // What IsRunning reports right after execution: true where the command kept the returned
        // step.
        bool waits;
        bool canAdvance = true;
        bool holds = false;
    };
    // The rows come in pairs where a default matters. SpawnEffect with only "2" fills position and
    // rotation with zeros and scale with ones, while ten arguments fill all three vectors. "Magic"
    // gives the same 2 as the number does. In SpawnCharacter, "true" and "90" arrive as 1 and 90,
    // the empty script name as none. PlayRendererEffect without its last two arguments notes an
    // empty name, hence the double space before the 0.
    const Case cases[] = {
        {"AddAffection", {"3", "-7"}, "AddAffection 3 -7", false},
        {"AddAffection", {}, "AddAffection 0 0", false},
        {"RefreshChart", {}, "RefreshChart", false},
        {"GiveItem", {"1001", "2"}, "Give 1001 2", false},
        {"ApplyItemEffect", {"5"}, "AddTimedEffectFirst 5", false},
        {"AddSecondaryItemEffect", {"6"}, "AddTimedEffectSecond 6", false},
        {"SpawnEffect", {"2"}, "SpawnPooledEffect 2 (0,0,0) (0,0,0) (1,1,1)", false, false, true},
        {"SpawnEffect", {"1", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         "SpawnPooledEffect 1 (1,2,3) (4,5,6) (7,8,9)", false, false, true},
        {"PlayRendererEffect", {"Glow", "1", "2", "3"}, "SpawnEffect Glow (1,2,3) (0,0,0) (1,1,1)  0", false, false, true},
        {"PlayRendererEffect", {"Glow", "0", "0", "0", "0", "0", "0", "2", "2", "2", "Lamp", "0.5"},
         "SpawnEffect Glow (0,0,0) (0,0,0) (2,2,2) Lamp 0.5", false, false, true},
        {"PlaceEffectPrefab", {"1", "2", "3"}, "SpawnMarkerAt (1,2,3)", false, false, true},
        {"SpawnEffect", {"Magic"}, "SpawnPooledEffect 2 (0,0,0) (0,0,0) (1,1,1)", false, false, true},
        {"SpawnEffect", {"Spark"}, "SpawnPooledEffect 1 (0,0,0) (0,0,0) (1,1,1)", false, false, true},
        {"AnnounceLighting", {"2"}, "Notify 2", true},
        {"AnnounceLighting", {"Second"}, "Notify 1", true},
        {"FaceCharacter", {"Ann", "Bo"}, "FaceActorToActor Ann Bo", true},
        {"FacePlayer", {"Ann"}, "FaceActorToPlayer Ann", true},
        {"CharacterCommand", {"Guard", "x"}, "MarkActorToday Guard", false},
        {"ListFlagName", {"seen"}, "SetStringFlag seen 1", false},
        {"ForwardCollectionId", {"9"}, "RegisterId 9", false},
        {"RunReelStep", {"4"}, "StartReelGame 4", true},
        {"SpawnCharacter", {"100", "1", "2", "3", "true", "Guard", "90", "", "true"},
         "SpawnActor 100 (1,2,3) 1 Guard 90 none 1", true, true, true},
        {"ActorSpawn", {"100"}, "SpawnActor 100 (0,0,0) 0  0 none 0", true, true, true},
        {"MoveCameraToPlayerCommand", {"1.5", "true"}, "MoveCameraToPlayer 1.5 1", true, false},
        {"MoveCameraToCharacterCommand", {"0.5", "Guard"}, "MoveCameraToCharacter 0.5 Guard 0", true, false},
        {"ResetCameraLensShift", {}, "RestoreLensShift", false},
        {"CameraReset", {}, "RestoreLensShift", false},
        {"EmptyCommandA", {"New event script"}, "", false},
        {"EmptyCommandB", {}, "", false},
        {"EmptyCommandC", {}, "", false},
    };
    for (const Case& c : cases) {
        RecordingContext services;
        const auto command = services.Run(c.keyword, c.args);
        ASSERT_TRUE(command) << c.keyword;
        // A row without a call needs an empty list; Lines{c.call} would instead be a list holding
        // one empty string.
        EXPECT_EQ(Journal(), c.call.empty() ? Lines{} : Lines{c.call}) << c.keyword;
        EXPECT_EQ(command->IsRunning(), c.waits) << c.keyword;
        EXPECT_EQ(command->CanAdvance(), c.canAdvance) << c.keyword;
        EXPECT_EQ(command->HoldsFastForward(), c.holds) << c.keyword;
        EXPECT_FALSE(command->Blocks(*command)) << c.keyword;
    }
}

// A bad name does not stop the command: it still runs with member 0, and the error is logged
// beside the call. Names are matched by case, so "magic" fails here although "Magic" is accepted
// in the test above.
TEST(ServiceCommandsTest, AnEnumerationNameThatNamesNoMemberIsAnErrorNamingTheLine) {
    struct Case {
        std::string keyword;
        std::vector<std::string> args;
        std::string call;
        bool error;
    };
    const Case cases[] = {
        {"SpawnEffect", {"Fire"}, "SpawnPooledEffect 0 (0,0,0) (0,0,0) (1,1,1)", true},
        {"SpawnEffect", {"magic"}, "SpawnPooledEffect 0 (0,0,0) (0,0,0) (1,1,1)", true},
        {"AnnounceLighting", {"Dusk"}, "Notify 0", true},
        {"AnnounceLighting", {""}, "Notify 0", false},  // an empty argument is a missing one
    };
    for (const Case& c : cases) {
        // The captured log outlives a row, so without clearing it the errors of earlier rows would
        // be added to this row's count.
        engine::Debug::ClearCaptured();
        RecordingContext services;
        ASSERT_TRUE(services.Run(c.keyword, c.args));
        EXPECT_EQ(Journal(), Lines{c.call}) << c.keyword << " falls back to member 0";
        EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), c.error ? 1u : 0u) << c.args[0];
        if (c.error) {
            // The message must let a script writer find the spot: script name, line index,
            // keyword, and the rejected text in quotes.
            EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Script [0] " + c.keyword));
            EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "\"" + c.args[0] + "\""));
        }
    }
}

// The variables the scripts read, by name.
class Variables : public IScriptValueStore {
public:
    // Knows a single name. For any other it returns false and leaves value as it was.
    bool TryGetValue(std::string_view name, std::string& value) const override {
        if (name != "destination") return false;
        value = "3";
        return true;
    }
};

TEST(ServiceCommandsTest, ChangeMapHandsTheIdOrAVariablesValueToTheEffectServiceAndWaits) {
    // The second argument says whether the first is an id or the name of a variable, and defaults
    // to false; the third is passed on as the flag and defaults to true. So "12" alone gives "12
    // 1", and "destination" with "true" is looked up and gives "3 1". Without the lookup, "x" goes
    // to the service unchanged, since the command leaves judging the id to it.
    const struct {
        std::vector<std::string> args;
        const char* call;
    } cases[] = {
        {{"12"}, "ChangeMap 12 1"},
        {{"12", "false", "false"}, "ChangeMap 12 0"},
        {{"destination", "true"}, "ChangeMap 3 1"},
        {{"unset", "true"}, "ChangeMap  1"},  // an unset variable is no number: no change
        {{"x"}, "ChangeMap x 1"},
    };
    for (const auto& c : cases) {
        RecordingContext services;
        // The store has to be in the context before the command runs, or the "destination" row
        // would find no value.
        services.context->Variables = std::make_shared<Variables>();
        const auto command = services.Run("ChangeMap", c.args);
        ASSERT_TRUE(command);
        EXPECT_EQ(Journal(), Lines{c.call}) << c.call;
        EXPECT_TRUE(command->IsRunning()) << "the command waits for the change";
        EXPECT_FALSE(command->CanAdvance());
        EXPECT_EQ(command->SkipPolicy(), CommandSkipPolicy::Interactive);
        EXPECT_EQ(command->PanelKind(), 0);
    }
}

TEST(ServiceCommandsTest, QuestRewardsAreGrantedInTableOrderOnlyOnceTheQuestCountsAsCleared) {
    // Row 2 belongs to quest 5 and sits between the two rows of quest 1, so the test also shows
    // that rewards are filtered by quest and not taken as one block.
    t9::Tables tables;
    tables.Add("QuestRewardData", R"([{"Id": 1, "QuestId": 1, "ItemId": 1001, "Count": 2},
                                      {"Id": 2, "QuestId": 5, "ItemId": 1002, "Count": 1},
                                      {"Id": 3, "QuestId": 1, "ItemId": 1101, "Count": 3}])")
        .Add("QuestRewardSoulSkillData", R"([{"Id": 1, "QuestId": 1, "SkillKind": 4},
                                             {"Id": 2, "QuestId": 1, "SkillKind": 64}])");
    tables.Host();
    struct Case {
        std::int32_t quest;
        bool cleared;
        Lines calls;
    };
    // For quest 1 the id is added first, then the cleared state is asked, then items 1001 and 1101
    // are given, then the skill bits 4 and 64 are set. Quest 7 is cleared but has no rows, so
    // nothing follows the question. An uncleared quest 1 also stops there, although its id has
    // already been added.
    const Case cases[] = {
        {1, true,
         {"AddIdSecond 1", "IsContainedOrSecond 1 0", "Give 1001 2", "Give 1101 3", "SetCounterBits 4",
          "SetCounterBits 64"}},
        {7, true, {"AddIdSecond 7", "IsContainedOrSecond 7 0"}},
        {1, false, {"AddIdSecond 1", "IsContainedOrSecond 1 0"}},
    };
    for (const Case& c : cases) {
        RecordingContext services;
        services.quests->Cleared = c.cleared;
        const auto command = services.Run("GrantQuestReward", {std::to_string(c.quest)});
        EXPECT_EQ(Journal(), c.calls) << c.quest << " " << c.cleared;
        EXPECT_FALSE(command->IsRunning());
    }
}

TEST(ServiceCommandsTest, AGameValueChangesOnlyThroughAKnownBoundKey) {
    RecordingContext services;
    std::int32_t money = 10;
    // The binding reads and writes the local variable by reference, so each run's effect shows in
    // money directly.
    services.context->Bindings().Bind(ScriptValueKey::Money, [&] { return money; }, [&](std::int32_t v) { money = v; });
    services.Run("AddGameValue", {"Money", "5"});
    EXPECT_EQ(money, 15);
    // A missing amount counts as 0, so the value stays at 15.
    services.Run("AddGameValue", {"Money"});
    EXPECT_EQ(money, 15);
    services.Run("AddGameValue", {"Gold", "5"});
    // Keys are matched by case: "money" is not the bound Money.
    services.Run("AddGameValue", {"money", "5"});
    services.Run("AddGameValue", {"DayNumber", "5"});
    services.Run("AddGameValue", {});
    EXPECT_EQ(money, 15) << "not a key, or a key without a binding";
    // 15 + 2147483647 would be 2147483662, past what a 32-bit int holds; the result is capped
    // rather than wrapped to a negative number.
    services.Run("AddGameValue", {"Money", "2147483647"});
    EXPECT_EQ(money, 2147483647) << "the sum stops at the int range";
}

// The spawn's preparation loads the named script of the bundled content.
class SpawnPreparationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data path must be set before Addressables starts, because the initialization looks
        // for the bundled content there.
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }
    // Runs up to 30 frames until the load completes. ASSERT_TRUE returns only from this helper, so
    // after a timeout the calling test still goes on to its next line.
    static void Prepare(ScriptCommand& command) {
        const auto load = command.LoadAsync();
        ASSERT_TRUE(engine::Player::RunUntil([&] { return load.IsCompleted(); }, 30));
        load.GetResult();
    }
};

TEST_F(SpawnPreparationTest, TheScriptCopyKeepsTheLoadedNameAndTheLoadIsReleased) {
    for (const std::string keyword : {"SpawnCharacter", "ActorSpawn"}) {
        RecordingContext services;
        auto command = services.Make(keyword, {"7", "0", "0", "0", "false", "Ann", "0", "Opening", "false"});
        Prepare(*command);
        // The arguments are rewound between preparation and execution, so that Execute reads from
        // the first one, the id 7, again.
        command->Args.Reset();
        command->Execute(PlayMode::Normal);
        EXPECT_EQ(Journal(), Lines{"SpawnActor 7 (0,0,0) 0 Ann 0 Opening 0"}) << keyword;
        const std::string address = AssetAddress::EventScript("Opening");
        // The count is read after the spawn call was made with the script, so the copy handed over
        // must not depend on the loaded asset staying in memory.
        EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(address), 0) << "the load is released";
    }
}

TEST_F(SpawnPreparationTest, ABlankScriptNameLoadsNothingAndAMissingScriptFailsThePreparation) {
    RecordingContext services;
    // A name of two spaces is treated like an empty one. The list also ends before the last flag,
    // which then arrives as 0.
    auto blank = services.Make("SpawnCharacter", {"7", "0", "0", "0", "false", "Ann", "0", "  "});
    Prepare(*blank);
    blank->Args.Reset();
    blank->Execute(PlayMode::Normal);
    EXPECT_EQ(Journal(), Lines{"SpawnActor 7 (0,0,0) 0 Ann 0 none 0"});

    auto missing = services.Make("SpawnCharacter", {"7", "0", "0", "0", "false", "Ann", "0", "NoSuchScript"});
    // Prepare is not used here because this load is meant to end in a fault, and its status is
    // what the test reads. The command is never executed.
    const auto load = missing->LoadAsync();
    ASSERT_TRUE(engine::Player::RunUntil([&] { return load.IsCompleted(); }, 30));
    EXPECT_EQ(load.Status(), task::TaskStatus::Faulted);
}

TEST(ServiceCommandsTest, TheEmptyCommandsCarryTheirLineLabel) {
    RecordingContext services;
    // Only created, not run: the label comes from the line itself and needs no execution.
    const auto command = services.Make("EmptyCommandB", {}, "again");
    EXPECT_EQ(command->Label, "again");
}

}  // namespace service_commands_test
}  // namespace orvane
