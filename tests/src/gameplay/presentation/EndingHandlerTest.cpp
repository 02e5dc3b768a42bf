/*
 * Checks how EndingHandler ends a run when an event script finishes, and how AnimatorUtility plays
 * a state once. The fixture brings up the input hub, a sound manager, the scene director and the
 * script player, then starts a play timer and a rumble that the ending has to stop. The handler
 * answers the finish event only when no playable script is queued; it then resets the running
 * state and asks the director for the end scene. The animator test stands alone and advances time
 * with fixed frames.
 */
#include "gameplay/presentation/EndingHandler.h"

#include "src/presentation/ResumeFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "save/AchievementService.h"
#include "save/AchievementUnlockQueue.h"
#include "save/SteamStatsService.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvane {
namespace ending_handler_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// A content folder with the scene director and the scene the ending goes to.
class EndingHandlerTest : public resumetest::ResumeFixture {
protected:
    void SetUp() override {
        ResumeFixture::SetUp();
        Write("scenes/Title.json", R"({"objects": [{"name": "Title"}]})");
        GameState::Flags.Reset();
        GlobalGameState::SceneObjects();  // the hub's first use, before the director exists
        inputsys::InputSystem::Reset();
        InputHub::Initialize("");
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        InputHub::SetCurrentDevice(pad);
        sounds = GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
        director = SceneDirector::Instance();
        // Records each switch as it is requested, before the new scene has finished loading.
        director->SwitchStarted.Add([this](const std::string&, const std::string& to) { switchedTo.push_back(to); });
        player = EventScriptPlayer::Instance();
        handler = GameObject::Create("Ending")->AddComponent<EndingHandler>();
        // One frame lets the handler start and subscribe; a finish event sent earlier would not
        // reach it.
        Player::Step();
        // Static state that outlives the test, so TearDown sets it back to 0.
        GameState::LocaleIndex = 2;
        GlobalGameState::StartPlayTimer();
        // The rumble is long enough to outlast the test, so a motor at zero means the handler
        // stopped it and not that it ran out.
        InputHub::Rumble()->Rumble(1.0f, 1.0f, 60.0f);
    }
    void TearDown() override {
        GameState::LocaleIndex = 0;
        inputsys::InputSystem::Reset();
        ResumeFixture::TearDown();
    }

    bool StopEverythingRecorded() const {
        const auto& calls = sound::SoundManager::Recorded();
        return std::any_of(calls.begin(), calls.end(), [](const sound::SoundCall& c) { return c.operation == "StopEverything"; });
    }
    // Returns a copy, so the test can search it after the queue itself has changed.
    static std::vector<std::string> Queued() {
        const auto& pending = AchievementService::Instance()->Steam()->Queue()->Pending();
        return {pending.begin(), pending.end()};
    }

    inputsys::Gamepad* pad = nullptr;
    Ref<sound::SoundManager> sounds;
    Ref<SceneDirector> director;
    Ref<EventScriptPlayer> player;
    Ref<EndingHandler> handler;
    std::vector<std::string> switchedTo;
};

TEST_F(EndingHandlerTest, WaitsWhileAPlayableScriptIsQueuedThenEndsTheRunAtTheNextFinish) {
    auto queued = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    queued->SetName("Epilogue");
    player->Enqueue(queued, false);
    ASSERT_TRUE(player->HasPlayableQueued());
    // With a script still waiting, the finish is not the last one: the timer, the rumble, the
    // sounds and the scene must all be left alone.
    EventScriptPlayer::EventFinished().Invoke();
    EXPECT_TRUE(GlobalGameState::IsPlayTimerRunning());
    EXPECT_GT(pad->lowFrequencyMotorSpeed(), 0.0f);
    EXPECT_FALSE(StopEverythingRecorded());
    EXPECT_TRUE(switchedTo.empty());

    player->PlayNextQueued();  // the queue empties
    Player::Step();
    ASSERT_FALSE(player->HasPlayableQueued());
    EventScriptPlayer::EventFinished().Invoke();
    EXPECT_FALSE(GlobalGameState::IsPlayTimerRunning());
    // The timer is reset as well as stopped, so the next run counts from zero.
    EXPECT_EQ(GlobalGameState::PlayTimeSeconds(), 0.0f);
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f);
    EXPECT_TRUE(StopEverythingRecorded());
    // The queue is switched off but keeps its pending names, which is why the one added by the
    // ending can still be found below.
    EXPECT_FALSE(AchievementService::Instance()->Steam()->Queue()->Enabled());
    const auto ids = Queued();
    EXPECT_NE(std::find(ids.begin(), ids.end(), AchievementName(50)), ids.end()) << "the count check with level 2";
    // The switch is requested inside the event call itself; the scene only becomes active after
    // the director has been stepped until idle.
    EXPECT_EQ(switchedTo, std::vector<std::string>{std::string(EndingHandler::EndSceneName)});

    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_EQ(director->ActiveSceneName(), EndingHandler::EndSceneName);
    // A second finish in the end scene must not start another switch, so the count stays at one.
    EventScriptPlayer::EventFinished().Invoke();
    EXPECT_EQ(switchedTo.size(), 1u) << "it has unsubscribed itself";
}

TEST(AnimatorUtility, PlaysAStateOnceWaitsForItsEndAndHides) {
    // Fixes the time per step: 10 frames are about 0.17 seconds, within the 0.5 second clip, and
    // 40 frames about 0.67, past its end.
    Player::SetFrameRate(60);
    const auto controller = engine::AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Curtain",
        "layers": [{"name": "Base Layer", "defaultState": "Open", "states": [
            {"name": "Open", "clip": {"length": 0.5}}]}]})"));
    auto object = GameObject::Create("Curtain");
    auto utility = object->AddComponent<AnimatorUtility>();
    utility->HiddenObject = GameObject::Create("Logo");
    utility->Animator = object->AddComponent<engine::Animator>();
    utility->Animator->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(controller.get()));
    // Starts disabled so the test can see that the play enables the animator at once, before any
    // step.
    utility->Animator->set_enabled(false);

    bool done = false;
    auto task = AnimatorUtility::PlayOnceAsync(utility->Animator, {});
    task.ContinueWith([&] { done = true; });
    EXPECT_TRUE(utility->Animator->enabled());
    Player::Step(10);
    EXPECT_TRUE(utility->IsPlaying());
    EXPECT_FALSE(done);
    Player::Step(30);
    EXPECT_TRUE(done) << "the half-second state has played to its end";
    EXPECT_FALSE(utility->IsPlaying());
    EXPECT_FALSE(utility->Animator->enabled());

    task::CancellationTokenSource cancel;
    // The token is cancelled before the play begins, so two frames are enough where a full play
    // needs about thirty.
    cancel.Cancel();
    bool cut = false;
    auto skipped = AnimatorUtility::PlayOnceAsync(utility->Animator, cancel.Token());
    skipped.ContinueWith([&] { cut = true; });
    Player::Step(2);
    EXPECT_TRUE(cut) << "a cancelled play jumps to the end";
    EXPECT_FALSE(utility->Animator->enabled());

    // The cancelled play left the animator disabled; it is enabled again so that HideAndDisable
    // has something to turn off.
    utility->Animator->set_enabled(true);
    utility->HideAndDisable();
    EXPECT_FALSE(utility->HiddenObject->activeSelf());
    EXPECT_FALSE(utility->Animator->enabled());
}

}  // namespace ending_handler_test
}  // namespace orvane
