/*
 * Runs the event video presenter on a simulated player and checks which script step a call to Play
 * hands back. The shared empty step means there is nothing to wait for, so steps are told apart by
 * pointer. A real step is polled with Tick or skipped with Advance, and once it ends the panel
 * must be stopped and disabled. PresenterScene builds the panel and its parts anew for each case.
 * The last test checks that the special mode service writes through to static game state.
 */
#include "presentation/events/EventVideoPresenter.h"
#include "presentation/events/SpecialModeService.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/state/GameState.h"
#include "ui/hud/widgets/VideoPanel.h"

#include "engine/Engine.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "ui/Image.h"

#include "support/EventSteps.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace engine;

struct PresenterScene {
    Ref<EventVideoPresenter> presenter = GameObject::Create("EventPlayer")->AddComponent<EventVideoPresenter>();
    Ref<VideoPanel> panel;
    Ref<VideoClip> clip = VideoClip::Create("Memory", 64, 32, 30, 30.0);

    PresenterScene() {
        Player::SetFrameRate(60);
        auto object = GameObject::Create("Video");
        panel = object->AddComponent<VideoPanel>();
        panel->Image = object->AddComponent<ui::RawImage>();
        panel->Player = object->AddComponent<VideoPlayer>();
        panel->UseTemporaryTexture = true;
        // The panel starts disabled, so a later enabled() can be put down to Play.
        panel->set_enabled(false);
        presenter->Panel = panel;
    }
};

TEST(EventVideoPresenter, OnlyAWaitedClipThatDoesNotLoopGivesAStep) {
    // The fourth pair, no loop but wait, is left out because it is the one that yields a real
    // step.
    for (const auto& [loop, wait] : std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {false, false}}) {
        PresenterScene s;
        auto step = s.presenter->Play(s.clip, loop, wait, 1.0f, Vector3::zero(), Vector2(320, 180));
        EXPECT_EQ(step.get(), EmptyEventStep::Instance().get()) << loop << wait;
        EXPECT_TRUE(s.panel->enabled());
        EXPECT_TRUE(s.panel->IsPlaying());
    }
    PresenterScene s;
    // No loop and wait would normally give a waiting step, so the empty one here comes from the
    // missing panel, and on the last line from the missing clip.
    s.presenter->Panel = {};
    EXPECT_EQ(s.presenter->Play(s.clip, false, true, 1.0f, {}, {}).get(), EmptyEventStep::Instance().get());
    EXPECT_EQ(PresenterScene().presenter->Play({}, false, true, 1.0f, {}, {}).get(), EmptyEventStep::Instance().get());
}

TEST(EventVideoPresenter, AWaitingStepEndsOnlyAfterThePanelHasPlayed) {
    PresenterScene s;
    auto step = s.presenter->Play(s.clip, false, true, 1.0f, Vector3::zero(), Vector2(320, 180));
    ASSERT_NE(step.get(), EmptyEventStep::Instance().get());
    step->Tick();
    EXPECT_FALSE(step->IsFinished()) << "the first poll only sees the play begin";
    // At 60 frames a second a one-second clip takes about 60 frames; 55 leaves some slack and 200
    // bounds the run.
    const int frames = testsupport::RunStep(step, 200);
    EXPECT_GT(frames, 55) << "about a second of clip";
    EXPECT_FALSE(step->IsSkipped());
    EXPECT_FALSE(s.panel->enabled()) << "the clean-up disables the panel";
}

TEST(EventVideoPresenter, APanelThatNeverLeftIdleKeepsTheStepWaiting) {
    PresenterScene s;
    auto step = s.presenter->Play(s.clip, false, true, 1.0f, Vector3::zero(), Vector2(320, 180));
    s.panel->Stop();  // back to idle before the first poll: the play has not been seen
    // RunStep answers -1 when the step is still unfinished after the given frames. Idle counts as
    // the end only once a poll has seen the panel playing.
    EXPECT_EQ(testsupport::RunStep(step, 30), -1);
}

TEST(EventVideoPresenter, SkippingAWaitingStepStopsTheVideo) {
    PresenterScene s;
    auto step = s.presenter->Play(s.clip, false, true, 1.0f, Vector3::zero(), Vector2(320, 180));
    Player::Step(5);
    step->Advance();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_FALSE(s.panel->IsPlaying());
    EXPECT_FALSE(s.panel->Player->isPlaying());
    EXPECT_FALSE(s.panel->enabled());
}

TEST(EventVideoPresenter, StopAndTheEndOfAScriptDisableThePanel) {
    PresenterScene s;
    s.presenter->Play(s.clip, true, false, 1.0f, {}, {});
    EXPECT_EQ(s.presenter->Stop().get(), EmptyEventStep::Instance().get());
    EXPECT_FALSE(s.panel->IsPlaying());
    EXPECT_FALSE(s.panel->enabled());

    s.presenter->OnScriptStart({}, false);
    s.presenter->Play(s.clip, true, false, 1.0f, {}, {});
    s.presenter->OnScriptEnd(true);
    EXPECT_TRUE(s.panel->enabled()) << "another script follows";
    EXPECT_FALSE(s.presenter->IsActive());
    // The presenter is already inactive here, yet the final end must still clean up the panel that
    // the chained end left on.
    s.presenter->OnScriptEnd(false);
    EXPECT_FALSE(s.panel->enabled());
    EXPECT_FALSE(s.panel->IsPlaying());
}

TEST(SpecialModeService, SetsTheGameStatesSpecialMode) {
    SpecialModeService service;
    service.SetSpecialMode(3);
    EXPECT_EQ(GameState::SpecialModeId, 3);
    // The mode is static, so ending on the neutral value also keeps 3 from leaking into later
    // tests.
    service.SetSpecialMode(GameState::NoSpecialMode);
    EXPECT_EQ(GameState::SpecialModeId, 9999);
}

}  // namespace
}  // namespace orvane
