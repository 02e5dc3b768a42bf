// The shops' state runners and the popup that closes itself once its state has played.
#include "ui/menu/shop/AnimatedPopup.h"
#include "ui/menu/shop/BasicStateRunnerHolder.h"
#include "ui/menu/shop/TickedStateRunner.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"

#include "src/presentation/EventUiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace state_runners_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using orvane::RunnerEvent;

// Sends the event and lets a frame perform the transition.
bool Send(orvane::TickedStateRunner& runner, RunnerEvent event) {
    // The answer is taken before the frame runs, because it tells whether the state current at
    // that moment accepts the event. The transition happens in the following step, so callers can
    // check the new state as soon as this returns.
    const bool accepted = runner.GetMachine()->SendEvent(event);
    Player::Step();
    return accepted;
}

TEST(StateRunnersTest, TheFoodRunnerTakesEachShopEventOnlyInTheStateThatHasIt) {
    orvane::TickedStateRunner runner;
    runner.Begin(12);
    EXPECT_EQ(runner.Kind, 2);
    EXPECT_EQ(runner.Id, 12);
    Player::Step();
    // The start state moves on by itself to wait for a buy request.
    EXPECT_TRUE(runner.GetMachine()->IsCurrentState<orvane::RunnerStateB<orvane::TickedStateRunner>>());

    // A refused event must leave the state as it was, so the state is checked again after the
    // frame. RunnerStateB takes BuyRequested but not Confirmed, and RunnerStateA the reverse,
    // which makes the two alternate for as long as purchases go on.
    EXPECT_FALSE(Send(runner, RunnerEvent::Confirmed)) << "no confirmation before a buy request";
    EXPECT_TRUE(runner.GetMachine()->IsCurrentState<orvane::RunnerStateB<orvane::TickedStateRunner>>());
    EXPECT_TRUE(Send(runner, RunnerEvent::BuyRequested));
    EXPECT_TRUE(runner.GetMachine()->IsCurrentState<orvane::RunnerStateA<orvane::TickedStateRunner>>());
    EXPECT_FALSE(Send(runner, RunnerEvent::BuyRequested));
    EXPECT_TRUE(Send(runner, RunnerEvent::Confirmed));
    EXPECT_TRUE(runner.GetMachine()->IsCurrentState<orvane::RunnerStateB<orvane::TickedStateRunner>>()) << "round to the next purchase";

    // Finish is sent from RunnerStateB, the state reached after a completed purchase, and not from
    // RunnerStateA.
    EXPECT_TRUE(Send(runner, RunnerEvent::Finish));
    EXPECT_TRUE(runner.GetMachine()->IsCurrentState<orvane::RunnerStateEnd<orvane::TickedStateRunner>>());
    EXPECT_FALSE(runner.IsRunning());
    // Ended: no frame performs a later event.
    EXPECT_TRUE(runner.GetMachine()->SendEvent(RunnerEvent::Finish));
    // SendEvent still answers true after the end, so its result alone does not show that a
    // transition will follow. The Idle phase after two frames does.
    Player::Step(2);
    EXPECT_EQ(runner.GetMachine()->Phase(), orvane::MachinePhase::Idle);
}

TEST(StateRunnersTest, TheItemRunnerWaitsInItsStartStateUntilEndedAndEndsWithItsHolder) {
    auto holder = GameObject::Create("Shop")->AddComponent<orvane::BasicStateRunnerHolder>();
    orvane::BasicStateRunner& first = holder->CreateRunner(5);
    EXPECT_EQ(first.Kind, 1);
    EXPECT_EQ(first.Id, 5);
    // Several frames pass without an event to show that this runner stays in its start state,
    // whereas the food runner leaves its own within one frame.
    Player::Step(3);
    EXPECT_TRUE(first.GetMachine()->IsCurrentState<orvane::RunnerStateC<orvane::BasicStateRunner>>());
    EXPECT_FALSE(first.GetMachine()->SendEvent(RunnerEvent::Confirmed));
    EXPECT_FALSE(first.GetMachine()->SendEvent(RunnerEvent::BuyRequested));
    EXPECT_TRUE(first.GetMachine()->SendEvent(RunnerEvent::Finish));
    Player::Step();
    EXPECT_FALSE(first.IsRunning());

    // From here on only the second runner is used, and the holder must report it as its current
    // one.
    orvane::BasicStateRunner& second = holder->CreateRunner(6);
    Player::Step();
    EXPECT_EQ(holder->Runner(), &second);
    EXPECT_TRUE(second.IsRunning());
    // The second runner is still running when its holder is destroyed. The reference to it must
    // not be used after this, so the test can only let frames pass and expect no failure.
    GameObject::Destroy(holder->gameObject());
    Player::Step(2);
    // The holder is gone and its runner with it; the frames go on without it.
}

struct PopupScene {
    Ref<orvane::AnimatedPopup> popup;
    Ref<engine::Animator> animator;
    std::shared_ptr<engine::RuntimeAnimatorController> controller;
    // The scene never hands this object to the popup, yet the test expects closing the popup to
    // change its flags.
    std::shared_ptr<orvane::QuestProgress> quest = orvane::QuestProgress::Create();

    explicit PopupScene(float seconds) {
        // The frame counts in the test assume this rate: a clip of 0.5 seconds lasts 30 frames,
        // and one of 0.005 seconds ends within the first.
        Player::SetFrameRate(60);
        // Open does not loop, so it can play through, while the default state Idle loops without
        // end.
        controller = engine::AnimatorControllerLoader::Load(nlohmann::json::parse(
            R"({"name": "Popup", "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": {"length": 1.0, "loop": true}},
                {"name": "Open", "clip": {"length": )" +
            std::to_string(seconds) + R"(, "loop": false}}]}]})"));
        auto object = GameObject::Create("Popup");
        // The object stays inactive until the test activates it, so the popup is not enabled
        // before its animator is assigned below.
        object->SetActive(false);
        popup = object->AddComponent<orvane::AnimatedPopup>();
        auto body = GameObject::Create("Body");
        // The body starts hidden, so finding it active later shows that opening the popup
        // activated it.
        body->SetActive(false);
        animator = orvane::testing::AddAnimator(body.get(), controller);
        popup->PopupAnimator = animator;
        // All three flags are raised so that the test can tell those that closing clears from the
        // one it keeps.
        quest->SetStartPending(true);
        quest->SetChangePending(true);
        quest->SetEndPending(true);
    }
    bool Open() const { return popup->IsOpen() && animator->gameObject()->activeSelf(); }
};

TEST(StateRunnersTest, APopupPlaysItsStateAndClosesItselfOnceItHasPlayedThrough) {
    for (const float seconds : {0.5f, 0.005f}) {
        PopupScene s(seconds);
        s.popup->gameObject()->SetActive(true);
        EXPECT_TRUE(s.Open());
        Player::Step(2);
        // After two frames the long clip is at about 0.03 of its 0.5 seconds and must still be
        // open. The short one may already have closed, so it is exempt.
        ASSERT_TRUE(seconds < 0.01f || s.Open()) << "still playing";
        // The cast rounds down and three frames are added as slack: 0.5 gives 30 + 3 = 33, and
        // 0.005 gives 0 + 3 = 3.
        Player::Step(static_cast<int>(seconds * 60.0f) + 3);
        EXPECT_FALSE(s.popup->IsOpen()) << seconds;
        EXPECT_FALSE(s.animator->gameObject()->activeSelf());
        // Closing clears the quest's start and end signals and leaves the others.
        EXPECT_FALSE(s.quest->StartPending());
        EXPECT_FALSE(s.quest->EndPending());
        EXPECT_TRUE(s.quest->ChangePending());

        // Opened again, it plays again; hidden by hand it stops watching.
        s.popup->set_enabled(true);
        EXPECT_TRUE(s.Open());
        // Disabling comes first, then the hiding by hand. For the long clip two frames are far too
        // few to play through, so the popup is closed there by the call and not by its own
        // watching.
        s.popup->set_enabled(false);
        s.popup->SetOpenState(false);
        Player::Step(2);
        EXPECT_FALSE(s.popup->IsOpen());
    }
}

}  // namespace state_runners_test
