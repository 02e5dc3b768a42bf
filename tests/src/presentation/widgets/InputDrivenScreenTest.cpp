/*
 * Plays captions on a screen and checks how time, button presses, cancelling and hiding move them
 * through fade-in, hold and fade-out. The scene adds a virtual gamepad and mouse and takes the UI
 * input lock before the screen is built. Tests start a caption task, step frames at 60 per second
 * and compare the fader's alpha, the prompt object and the task's state. The last test waits on an
 * animated sequence instead of a caption.
 */
#include "presentation/widgets/AnimatedPanel.h"
#include "presentation/widgets/AnimatedPopGroup.h"
#include "presentation/widgets/InputDrivenScreen.h"

#include "input/InputHub.h"

#include "src/presentation/EventUiFixture.h"

#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Mouse.h"
#include "task/CancellationToken.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using orvane::InputDrivenScreen;

struct CaptionScene {
    Ref<InputDrivenScreen> screen;
    Ref<GameObject> prompt;
    inputsys::Gamepad* pad = nullptr;
    inputsys::Mouse* mouse = nullptr;

    CaptionScene() {
        Player::SetFrameRate(60);
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
        orvane::InputHub::Initialize("");
        orvane::InputHub::AddLock(orvane::InputLock::Ui);  // an event holds the UI
        auto object = GameObject::Create("Caption");
        screen = object->AddComponent<InputDrivenScreen>();
        screen->IconImage = object->AddComponent<ui::Image>();
        screen->Fader = orvane::testing::AddFader(object.get());
        auto text = GameObject::Create("Text");
        ui::EnsureRectTransform(text.get())->set_sizeDelta(Vector2(800, 200));
        screen->CaptionText = text->AddComponent<ui::TextMeshProUGUI>();
        prompt = GameObject::Create("Prompt");
        screen->PromptObject = prompt;
        // One frame passes here, so the step counts of the tests begin after the setup.
        Player::Step();
    }

    // Presses a gamepad button in the next frame and lets it go in the one after.
    void Tap(inputsys::ButtonControl& button) {
        // A tap costs two frames, which the step counts in the tests have to include.
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }

    float Alpha() const { return screen->Fader->Alpha(); }
};

TEST(InputDrivenScreenTest, ATwoLineCaptionHoldsForItsHoldPlusTheExtraLineThenFadesOut) {
    CaptionScene s;
    EXPECT_EQ(s.screen->GetLineCount("first\nsecond"), 2);
    // The times are fade-in, fade-out, hold and extra hold for each further line: two lines give 3
    // + 1 x 2 = 5 s.
    auto job = s.screen->ShowTextAsync("first\nsecond", 0.5, 0.5, 3.0, 2.0, {});
    EXPECT_EQ(s.screen->Text(), "first\nsecond");
    Player::Step(15);
    EXPECT_GT(s.Alpha(), 0.3f);
    EXPECT_LT(s.Alpha(), 0.7f);
    Player::Step(16);
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);
    EXPECT_TRUE(s.prompt->activeSelf()) << "waiting";

    Player::Step(290);  // 4.83 s of the 5 s hold
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);
    EXPECT_FALSE(job.IsCompleted());
    // The hold is 300 frames, and 290 + 15 = 305 passes its end, with the 30-frame fade-out just
    // begun.
    Player::Step(15);
    EXPECT_FALSE(s.prompt->activeSelf()) << "the hold ran out";
    EXPECT_LT(s.Alpha(), 1.0f);
    Player::Step(35);
    EXPECT_TRUE(job.IsCompleted());
    EXPECT_FLOAT_EQ(s.Alpha(), 0.0f);
}

TEST(InputDrivenScreenTest, APressInTheFadeInEndsItAtOnceAndTheHoldThenRunsItsFullTime) {
    CaptionScene s;
    auto job = s.screen->ShowTextAsync("line", 1.0, 0.0, 1.0, 2.0, {});
    Player::Step(10);
    ASSERT_LT(s.Alpha(), 0.5f);
    // About 12 of the fade's 60 frames have passed after the tap, so an alpha of 1 has to come
    // from the press.
    s.Tap(s.pad->buttonSouth());
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);
    // The hold lasts 60 frames: 50 leave it running, and the 15 below take it past its end.
    Player::Step(50);
    EXPECT_FALSE(job.IsCompleted()) << "the press that ended the fade-in does not end the hold";
    Player::Step(15);
    EXPECT_TRUE(job.IsCompleted());
    EXPECT_FLOAT_EQ(s.Alpha(), 0.0f) << "fade-out 0 hides at once";
}

TEST(InputDrivenScreenTest, APressInTheHoldEndsTheTaskWithoutFadingOut) {
    CaptionScene s;
    auto job = s.screen->ShowTextAsync("line", 0.0, 1.0, -1.0, 2.0, {});
    Player::Step(120);
    EXPECT_FALSE(job.IsCompleted()) << "hold -1 waits for the player";
    // A fade-out of 1 s was asked for, but a press that ends the hold skips it, so alpha stays at
    // 1.
    s.Tap(s.pad->buttonEast());
    EXPECT_TRUE(job.IsCompleted());
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f) << "left visible for the caller to close";
    EXPECT_FALSE(s.prompt->activeSelf());

    // The task has let the actions go: a later press reaches nothing.
    s.Tap(s.pad->buttonSouth());
    EXPECT_FALSE(s.screen->ConsumeInput());
}

TEST(InputDrivenScreenTest, AClickThatOnlyChangesValueWithoutAPressDoesNotEndTheWait) {
    CaptionScene s;
    // The button is already down when the caption starts, so the first change the caption can see
    // is the release.
    s.mouse->leftButton().Press();
    Player::Step();
    auto job = s.screen->ShowTextAsync("line", 0.0, 0.0, -1.0, 0.0, {});
    s.mouse->leftButton().Release();
    Player::Step(3);
    EXPECT_FALSE(job.IsCompleted()) << "the release is a value change, not a press";
    s.mouse->leftButton().Press();
    Player::Step(2);
    EXPECT_TRUE(job.IsCompleted());
}

TEST(InputDrivenScreenTest, CancellingOrHidingEndsTheWaitQuietly) {
    CaptionScene s;
    task::CancellationTokenSource cts;
    auto cancelled = s.screen->ShowTextAsync("line", 0.5, 0.5, -1.0, 0.0, cts.Token());
    Player::Step(5);
    cts.Cancel();
    Player::Step();
    EXPECT_EQ(cancelled.Status(), task::TaskStatus::Succeeded);
    // The cancel came after 5 of the 30 fade-in frames, yet the caption stands fully visible: a
    // cancelled fade-in jumps to its end.
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);

    auto hidden = s.screen->ShowTextAsync("line", 0.0, 0.5, -1.0, 0.0, {});
    Player::Step(5);
    // Hiding from outside must release the waiting task, which with hold -1 has no time limit of
    // its own.
    s.screen->Hide();
    Player::Step();
    EXPECT_EQ(hidden.Status(), task::TaskStatus::Succeeded);
}

TEST(InputDrivenScreenTest, PlayAndWaitRunsTheSequenceToTheEndOfItsLastChildAndCancellingStopsIt) {
    CaptionScene s;
    // The clips last 30 and 90 frames: at frame 60 the group's clip is over and the child's still
    // runs, at frame 100 both are over.
    auto controller = orvane::testing::OneShotController(0.5f);
    auto longController = orvane::testing::OneShotController(1.5f);
    auto group = GameObject::Create("Sequence")->AddComponent<orvane::AnimatedPopGroup>();
    group->Target = group->transform();
    group->WidgetAnimator = orvane::testing::AddAnimator(group->gameObjectPtr(), controller);
    for (auto* graphic : {&group->FirstGraphic, &group->SecondGraphic, &group->ThirdGraphic})
        *graphic = GameObject::Create("Graphic")->AddComponent<ui::Image>();
    auto child = GameObject::Create("Child")->AddComponent<orvane::AnimatedPanel>();
    child->Target = child->transform();
    child->WidgetAnimator = orvane::testing::AddAnimator(child->gameObjectPtr(), longController);
    group->Children = {Ref<orvane::AnimatedWidget>(child.get())};
    s.screen->Sequence = group;

    auto job = InputDrivenScreen::PlayAndWaitAsync(s.screen, {});
    child->Show();  // the sequence's own event would start its child
    Player::Step(60);
    EXPECT_TRUE(group->IsPlaying()) << "its own clip is over, the child's is not";
    EXPECT_FALSE(job.IsCompleted());
    Player::Step(40);
    EXPECT_TRUE(job.IsCompleted());

    task::CancellationTokenSource cts;
    // The same group is played a second time, so the first run must have left it able to start
    // again.
    auto cancelled = InputDrivenScreen::PlayAndWaitAsync(s.screen, cts.Token());
    child->Show();
    Player::Step(10);
    cts.Cancel();
    Player::Step();
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(child->Target->gameObject()->activeSelf()) << "stopped: its children are hidden";
}

}  // namespace
