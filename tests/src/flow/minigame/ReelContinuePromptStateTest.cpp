/*
 * Runs the continue prompt state on a small machine of its own and checks what it does to the
 * controller: entering publishes its phase and logs, leaving starts a zoom of the minigame camera
 * back to 27. Transitions take two calls, SendEvent to request and Update to perform, while the
 * zoom advances with the player's frames. A second test covers the controller's own SetMode and
 * TweenFieldOfView.
 */
#include "flow/minigame/ReelContinuePromptState.h"
#include "flow/minigame/ReelGameController.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane {
namespace reel_continue_prompt_state_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// The prompt state alone on a machine of the reel controller.
class ReelPromptRig {
public:
    using Machine = ReelGameMachine;
    // An empty state to come from and go back to, so that whatever is observed stems from the
    // prompt state.
    class IdleState : public Machine::State {};

    ReelPromptRig() {
        controller = GameObject::Create("Reel")->AddComponent<ReelGameController>();
        machine = std::make_unique<Machine>(controller.get());
        machine->AddTransition<IdleState, ReelContinuePromptState>(ReelGamePhase::ContinuePrompt);
        machine->AddTransition<ReelContinuePromptState, IdleState>(ReelGamePhase::BetEntry);
        machine->SetStartState<IdleState>();
        // The first update enters the idle state; the events sent by the tests need a current
        // state to leave.
        machine->Update();
    }

    Ref<ReelGameController> controller;
    // Made from a bare pointer to the controller. As the later member it is destroyed first.
    std::unique_ptr<Machine> machine;
};

TEST(ReelContinuePromptState, EnteringPublishesPhaseNineAndLeavingZoomsBackTo27) {
    Player::SetFrameRate(60);
    ReelPromptRig rig;
    auto camera = GameObject::Create("MinigameCamera")->AddComponent<engine::Camera>();
    // Starts away from 27, so that the zoom has a distance to cover and can be caught halfway.
    camera->set_fieldOfView(24.0f);
    rig.controller->MinigameCamera = camera;
    std::vector<ReelGamePhase> published;
    // Subscribing delivers the current value at once, which is why the expected list begins with
    // None.
    rig.controller->ModeProperty.Subscribe([&](ReelGamePhase phase) { published.push_back(phase); });
    engine::Debug::ClearCaptured();

    ASSERT_TRUE(rig.machine->SendEvent(ReelGamePhase::ContinuePrompt));
    rig.machine->Update();
    EXPECT_EQ(rig.controller->ModeProperty.Value(), ReelGamePhase::ContinuePrompt);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, ReelContinuePromptState::EnterLog));

    ASSERT_TRUE(rig.machine->SendEvent(ReelGamePhase::BetEntry));
    rig.machine->Update();
    // At 60 frames a second, 0.25 s are 15 frames. Eight frames are about halfway, so the value
    // lies between 24 and 27; sixteen are past the end.
    Player::Step(8);
    EXPECT_GT(camera->fieldOfView(), 24.0f);
    EXPECT_LT(camera->fieldOfView(), 27.0f);
    Player::Step(8);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 27.0f) << "over 0.25 s";
    // BetEntry is missing from the list: leaving the prompt does not publish the phase it leads
    // to.
    EXPECT_EQ(published, (std::vector<ReelGamePhase>{ReelGamePhase::None, ReelGamePhase::ContinuePrompt}));
}

TEST(ReelGameController, SetModeNotifiesOnChangeAndTheTweenNeedsACamera) {
    auto controller = GameObject::Create("Reel")->AddComponent<ReelGameController>();
    int notified = 0;
    controller->ModeProperty.Subscribe([&](ReelGamePhase) { ++notified; });
    controller->SetMode(ReelGamePhase::Gauge);
    controller->SetMode(ReelGamePhase::Gauge);
    EXPECT_EQ(notified, 2) << "the current value, then one change";

    bool completed = false;
    // Without a camera there is nothing to tween, so the result is null. The same call returns a
    // tween once a camera is assigned, and its callback runs at the end.
    EXPECT_EQ(controller->TweenFieldOfView(27.0f, 0.25f, [&] { completed = true; }), nullptr);
    auto camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    controller->MinigameCamera = camera;
    ASSERT_NE(controller->TweenFieldOfView(27.0f, 0.25f, [&] { completed = true; }), nullptr);
    Player::Step(20);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 27.0f);
}

}  // namespace reel_continue_prompt_state_test
}  // namespace orvane
