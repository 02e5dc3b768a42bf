// The scripts' control flow and flag writes go through the player and the game state's flag store;
// the rumble service swaps the speeds onto the gamepad's motors.
#include "presentation/events/EventRumbleService.h"
#include "presentation/events/EventScriptLauncher.h"
#include "presentation/events/EventValueService.h"

#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/ScriptCommand.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"

#include <gtest/gtest.h>

#include <tuple>

namespace orvane {
namespace {

using engine::Player;
using engine::Ref;

// A line that keeps running, so that the test's script plays while the jumps move its index.
class ValueServiceSayCommand final : public ScriptCommand {
public:
    void Execute(PlayMode) override {}
    bool IsRunning() override { return true; }
};

class EventValueServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::SetFrameRate(60);
        engine::Time::set_timeScale(1.0f);
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        GameState::Flags.Reset();
        // The static local registers the command type once per process, however many tests run
        // this setup. The comma expression only supplies a value to initialise it with.
        static const bool registered = (CommandTypeRegistry::Register<ValueServiceSayCommand>("Say"), true);
        static_cast<void>(registered);
        engine::Debug::ClearCaptured();
        player = EventScriptPlayer::Instance();
        script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
        script->SetName("Branches");
        // The jump checks rely on these positions: the unlabelled line is index 0, "Yes" is 1 and
        // "No" is 2.
        script->Lines = {ScriptLine("", "Say", {}), ScriptLine("Yes", "Say", {}), ScriptLine("No", "Say", {})};
        ASSERT_TRUE(player->Play(script, true));
        player->SetCurrentIndex(0);
    }

    Ref<EventScriptPlayer> player;
    Ref<EventScriptAsset> script;
    EventValueService values;
};

// The stored count is 3. Code 0 jumps when the value is equal, and code 1 when the count is at
// least the value, so 3 and 2 jump but 4 does not. Code 2 jumps for 3 but not for 2, in line with
// "at most". Codes 3 and -1 do not jump, even where the value is equal.
TEST_F(EventValueServiceTest, CounterJumpsCompareByCode) {
    GameState::Flags.SetCount("Visits", 3, true);
    // code, value, jumps
    const std::tuple<int, int, bool> cases[] = {
        {0, 3, true}, {0, 2, false}, {1, 3, true}, {1, 4, false}, {1, 2, true},
        {2, 3, true}, {2, 2, false}, {3, 3, false}, {3, 0, false}, {-1, 3, false},
    };
    for (const auto& [code, value, jumps] : cases) {
        // A jump in the previous case leaves the index at 1, which would hide a jump that fails to
        // happen in this one.
        player->SetCurrentIndex(0);
        values.JumpIfCount("Visits", value, code, "Yes");
        EXPECT_EQ(player->CurrentIndex(), jumps ? 1 : 0) << "code " << code << " value " << value;
    }
    // The total is kept apart from the count under the same name. The count is still 3, so a
    // comparison with 7 succeeds only if the total is read.
    GameState::Flags.SetTotal("Visits", 7);
    player->SetCurrentIndex(0);
    values.JumpIfSecondaryCount("Visits", 7, 0, "No");
    EXPECT_EQ(player->CurrentIndex(), 2) << "the secondary counter";
}

TEST_F(EventValueServiceTest, JumpsCallTheLabelAndAMissingLabelUndoesThePush) {
    values.JumpIf("0", "Yes", "No");
    EXPECT_EQ(player->CurrentIndex(), 2) << "a false condition takes the second label";
    GameState::TextTableB["Rescued"] = "1";
    values.JumpIf("Rescued", "Yes", "No");
    EXPECT_EQ(player->CurrentIndex(), 1);
    // Each jump pushes the line it left: 0 for the jump to "No", then 2 for the jump to "Yes".
    EXPECT_EQ(player->ReturnStack(), (std::vector<std::int32_t>{0, 2}));

    // After the failed jump the index is still 1, the stack still has two entries and its top is
    // still 2, so no return position is left over from a jump that never happened. The only trace
    // is one warning.
    values.Jump("Nowhere");
    EXPECT_EQ(player->CurrentIndex(), 1);
    EXPECT_EQ(player->ReturnStack().size(), 2u);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 1u);
    EXPECT_EQ(player->PeekReturnIndex(true), 2);
    GameState::TextTableB.erase("Rescued");
}

TEST_F(EventValueServiceTest, ConditionsAreExpressionsOverTheTextTables) {
    // Gold stands in two tables on purpose: the first condition is true with 30 from TextTableA
    // and would be false with 5 from TextTableC.
    GameState::TextTableA["Gold"] = "30";
    GameState::TextTableC["Gold"] = "5";
    GameState::TextTableC["Keys"] = "2";
    values.JumpIf("Gold >= 30 && Keys == 2", "Yes", "No");
    EXPECT_EQ(player->CurrentIndex(), 1) << "the first table holding a name answers";
    // Multiplication binds first: 30 - 2 * 15 is 0, which is not above 0, so "No" is taken.
    // Working from left to right would give 420 and choose "Yes".
    values.JumpIf("Gold - Keys * 15 > 0", "Yes", "No");
    EXPECT_EQ(player->CurrentIndex(), 2);
    // An assignment is not accepted in a condition. The exception leaves before any jump is made,
    // so the index keeps the 2 from the previous call.
    EXPECT_THROW(values.JumpIf("Gold += 1", "Yes", "No"), ScriptEvaluationError);
    EXPECT_EQ(player->CurrentIndex(), 2) << "a condition that does not evaluate jumps nowhere";
    // The text tables are static, so the names are removed again to keep them out of other tests.
    GameState::TextTableA.erase("Gold");
    GameState::TextTableC.erase("Gold");
    GameState::TextTableC.erase("Keys");
}

TEST_F(EventValueServiceTest, WaitRunsInScaledTimeAndASkipEndsItAtOnce) {
    engine::Time::set_timeScale(0.5f);
    const auto wait = values.Wait(2.0f);
    // At 60 frames a second, 4 s are 240 frames. This stops at 238, just short of the end, and the
    // 3 frames below take it to 241.
    Player::Step(60 * 4 - 2);
    wait->Tick();
    EXPECT_FALSE(wait->IsFinished()) << "2 s at half speed take 4 s";
    Player::Step(3);
    wait->Tick();
    EXPECT_TRUE(wait->IsFinished());

    const auto skipped = values.Wait(2.0f);
    skipped->Advance();
    EXPECT_TRUE(skipped->IsFinished());
    EXPECT_TRUE(skipped->IsSkipped());
    Player::Step(1);
    // DoneCondition belongs to the concrete handle type, so the cast is needed to reach it. The
    // raw pointer owns nothing and is valid only while skipped lives.
    const auto* handle = dynamic_cast<StepHandle<>*>(skipped.get());
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->DoneCondition()) << "the delay was cancelled";
    engine::Time::set_timeScale(1.0f);
}

TEST_F(EventValueServiceTest, FlagWritesReachTheStoreAndBlankNamesAreIgnoredSilently) {
    // The count and the total share the name "Coins" but are stored apart: the 9 written below
    // does not go through the count.
    values.SetFlagCount("Coins", 4);
    EXPECT_EQ(GameState::Flags.GetCount("Coins", false), 4);
    values.SetSecondaryFlagCount("Coins", 9);
    EXPECT_EQ(GameState::Flags.GetTotal("Coins"), 9);
    values.SetStringFlag("Met", true);
    EXPECT_TRUE(GameState::Flags.HasMark("Met"));
    values.SetStringFlag("Met", false);
    EXPECT_FALSE(GameState::Flags.HasMark("Met"));

    // Cleared again so that the empty log at the end speaks only for the two blank names.
    engine::Debug::ClearCaptured();
    values.SetStringFlag("  ", true);
    values.SetStringFlag("", false);
    EXPECT_FALSE(GameState::Flags.HasMark("  "));
    EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(EventValueServiceTest, EndScriptAndQueueScriptResetTheRunState) {
    // Stands in for commands still in progress, so that the reset to none can be seen.
    player->SetRunningCommandCount(2);
    values.EndScript(true);
    EXPECT_TRUE(player->EndRequested());
    EXPECT_FALSE(EventScriptPlayer::HasRunningCommands());
    EXPECT_EQ(player->CurrentIndex(), -1);
    // The end request is withdrawn, so that the second half does not start with one pending.
    player->SetEndRequested(false);

    player->SetRunningCommandCount(1);
    player->SetCurrentIndex(1);
    // Even when the load fails, the running commands are cleared and the index goes to -1; only
    // the queue stays empty.
    EXPECT_FALSE(values.QueueScript("NoSuchScript", false));
    EXPECT_FALSE(EventScriptPlayer::HasRunningCommands());
    EXPECT_EQ(player->CurrentIndex(), -1);
    EXPECT_TRUE(player->PlayQueue().empty());
    EXPECT_EQ(EventScriptLauncher::HeldCount(), 0) << "a failed load is not held";

    EXPECT_TRUE(values.QueueScript("Opening", true));
    EXPECT_TRUE(values.QueueScript("Opening", true));
    ASSERT_EQ(player->PlayQueue().size(), 1u) << "the same pair is queued once";
    EXPECT_TRUE(player->PlayQueue().front().Force);
    // Both calls loaded the asset, so two references are held for the single queue entry. Both
    // must be released once the player has finished with the script.
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("Event/Script/Opening"), 2);
    // The aborted script ends, then the queued opening plays its lines.
    Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 60);
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount("Event/Script/Opening"), 0)
        << "released once the player is done with it";
    EXPECT_EQ(EventScriptLauncher::HeldCount(), 0);
}

TEST(EventRumbleServiceTest, TheSpeedsAreSwappedOntoTheMotors) {
    inputsys::InputSystem::Reset();
    auto* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    InputHub::SetCurrentDevice(pad);
    InputHub::SetRumble(std::make_shared<RumbleService>());
    EventRumbleService rumble;
    // The first speed goes to the high-frequency motor and the second to the low-frequency one, so
    // 0.2 and 0.8 are read back the other way round.
    rumble.Rumble(0.2f, 0.8f, 1.0f);
    EXPECT_FLOAT_EQ(pad->lowFrequencyMotorSpeed(), 0.8f);
    EXPECT_FLOAT_EQ(pad->highFrequencyMotorSpeed(), 0.2f);
    // At 60 frames a second, 62 frames are just over the 1 s duration, so the timed stop has run.
    Player::Step(62);
    EXPECT_EQ(pad->resetHapticsCount(), 1) << "stopped after 1 s";

    rumble.Rumble(0.5f, 0.5f, 5.0f);
    // Stops at once: the second reset is counted without running a frame, although 5 s were asked
    // for.
    rumble.StopRumble();
    EXPECT_EQ(pad->resetHapticsCount(), 2);
}

}  // namespace
}  // namespace orvane
