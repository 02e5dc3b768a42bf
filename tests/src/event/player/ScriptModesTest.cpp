// Play modes and the event input of the event script player.
#include "src/event/player/ScriptRunFixture.h"

#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

namespace orvane {
namespace script_modes_test {

using engine::Player;
using script_run_test::MakeScript;

class ScriptModesTest : public script_run_test::ScriptRunTest {
protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        // The input system's own keyboard, the first device it has.
        inputsys::InputSystem::devices();
        // Asking for the device list above comes first, so that the keyboard exists when it is
        // fetched here.
        keyboard = inputsys::Keyboard::current();
        ASSERT_NE(keyboard, nullptr);
        gauge = engine::GameObject::Create("Gauge")->AddComponent<ui::Image>();
        // The panel draws the skip hold on this image, which lets the tests read the hold's
        // progress as its fillAmount.
        panel->Gauge = gauge;
    }

    // Presses the control, latches it, and hands it to the event input handler as the event action would.
    void Perform(inputsys::ButtonControl& control) {
        // The order is fixed: the step between press and handler lets the input system take in the
        // press. Keys pressed just before the call are latched by the same step, which is how the
        // chord tests hold two keys. The control stays pressed until a test releases it.
        control.Press();
        Player::Step();
        player->OnEventInputPerformed(&control);
    }

    inputsys::Keyboard* keyboard = nullptr;
    engine::Ref<ui::Image> gauge;
};

TEST_F(ScriptModesTest, HoldingTheSkipControlForASecondTogglesSkipOncePerHold) {
    // The seen mark has to be there before Play, as it decides whether the skip control is shown.
    GameState::Flags.AddSeenMark("Hold");
    player->Play(MakeScript("Hold", {{"a", "RecManual", {"-1"}}}), false);
    Player::Step(2);
    ASSERT_EQ(panel->Mode, ModePanelMode::First);
    ASSERT_TRUE(panel->gameObject()->activeSelf()) << "a skippable script seen before shows the skip control";

    Perform(keyboard->ctrlKey());
    ASSERT_TRUE(player->SkipHolding());
    // At 60 frames a second 57 frames are 0.95 s, just short of the full second, so the gauge is
    // above 0.9 and no toggle has happened.
    Player::Step(57);  // 0.95 s
    EXPECT_GT(gauge->fillAmount(), 0.9f);
    keyboard->ctrlKey().Release();
    Player::Step();
    EXPECT_FALSE(player->SkipHolding());
    EXPECT_EQ(gauge->fillAmount(), 0.0f) << "released early: the progress goes back to 0";
    EXPECT_EQ(player->RequestedPlayMode(), PlayMode::Normal);

    Perform(keyboard->ctrlKey());
    // 61 frames are a little over one second, enough to complete the hold.
    Player::Step(61);
    EXPECT_EQ(player->CurrentPlayMode(), PlayMode::Skip);
    // Another 90 frames, 1.5 s, would complete a second hold and switch back to Normal if the
    // timer started again while the key stays down.
    Player::Step(90);
    EXPECT_EQ(player->CurrentPlayMode(), PlayMode::Skip) << "one toggle per hold";
}

TEST_F(ScriptModesTest, AConfirmInAutoModeWaitsUntilNormalMode) {
    player->Play(MakeScript("Auto", {{"a", "RecManual", {"-1"}}}), false);
    Player::Step(2);
    player->SetPlayMode(PlayMode::Auto);
    Player::Step(2);
    ASSERT_EQ(player->CurrentPlayMode(), PlayMode::Auto);
    EXPECT_GE(Count("a:auto"), 1) << "every step auto-advances the running commands";
    // The request is kept and not dropped: three frames of Auto leave it waiting, and the first
    // advance comes only after the return to Normal, where it is used up and ends the script.
    player->RequestAdvance();
    Player::Step(3);
    EXPECT_TRUE(player->AdvanceRequested());
    EXPECT_EQ(Count("a:advance"), 0);
    player->SetPlayMode(PlayMode::Normal);
    EXPECT_TRUE(RunToEnd(10));
    EXPECT_EQ(Count("a:advance"), 1);
    EXPECT_FALSE(player->AdvanceRequested());
}

TEST_F(ScriptModesTest, WhileAnInteractiveCommandRunsTheAutoChordAndTheSkipHoldChangeNothing) {
    player->Play(MakeScript("Ask", {{"a", "RecInteractive", {"-1"}}}), false);
    Player::Step(2);
    // Opens every mode on the panel, so a refusal below comes from the interactive command and not
    // from the panel.
    panel->SetMode(ModePanelMode::All, true);
    // Alt is pressed without a step of its own; Perform's step takes in both keys.
    keyboard->altKey().Press();
    Perform(keyboard->ctrlKey());
    EXPECT_EQ(player->RequestedPlayMode(), PlayMode::Normal) << "the auto chord is refused";
    // 70 frames are about 1.17 s, past the second a skip hold needs, so the hold has run its full
    // time and been refused.
    Player::Step(70);
    EXPECT_EQ(player->RequestedPlayMode(), PlayMode::Normal) << "and so is the finished skip hold";
    EXPECT_EQ(player->CurrentPlayMode(), PlayMode::Normal);
}

TEST_F(ScriptModesTest, TheAutoChordTogglesAuto) {
    player->Play(MakeScript("Chord", {{"a", "RecManual", {"-1"}}}), false);
    Player::Step(2);
    panel->SetMode(ModePanelMode::All, true);
    Perform(keyboard->altKey());
    EXPECT_EQ(player->RequestedPlayMode(), PlayMode::Auto);
    Player::Step();
    Perform(keyboard->altKey());
    EXPECT_EQ(player->RequestedPlayMode(), PlayMode::Normal);
}

TEST_F(ScriptModesTest, SkipFadesToBlackAndBackOverTheTransitionsAutoOnlyDisablesTheImage) {
    auto image = engine::GameObject::Create("Fade")->AddComponent<ui::Image>();
    auto cover = engine::GameObject::Create("Cover");
    // Starts hidden, so finding it active later shows that the fade turned it on.
    cover->SetActive(false);
    player->FadeImage = image;
    player->Cover = cover;
    player->Play(MakeScript("Fades", {{"a", "RecManual", {"-1"}}}), false);
    Player::Step(2);
    EXPECT_FALSE(image->enabled()) << "disabled at the start";

    player->SetPlayMode(PlayMode::Skip);
    // After 50 frames the fade to black is complete: alpha is 1 and the cover is up.
    Player::Step(50);  // 0.83 s
    EXPECT_EQ(player->CurrentPlayMode(), PlayMode::Skip);
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_TRUE(cover->activeSelf());

    player->SetPlayMode(PlayMode::Normal);
    // The cover goes away while the image is still partly opaque, so the scene is seen again
    // through the fade. The wide limits only ask that 0.35 s falls inside the fade, not for an
    // exact alpha.
    Player::Step(21);  // 0.35 s
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_TRUE(image->enabled());
    EXPECT_GT(image->color().a, 0.05f);
    EXPECT_LT(image->color().a, 0.95f);
    Player::Step(30);
    // After 51 frames, 0.85 s, the way back is over, and the image is disabled as well as clear.
    EXPECT_FALSE(image->enabled());
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);

    player->SetPlayMode(PlayMode::Auto);
    Player::Step(2);
    EXPECT_EQ(player->CurrentPlayMode(), PlayMode::Auto);
    EXPECT_FALSE(image->enabled()) << "from Normal there is no fade";
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(ScriptModesTest, TheBacklogChordFreezesTheScriptSubmitDoesNothingAndCancelCloses) {
    player->Play(MakeScript("Backlog", {{"a", "RecStep", {"5"}}}), false);
    Player::Step(2);
    panel->SetMode(ModePanelMode::All, true);
    // Ctrl alone would start a skip hold. With Tab already down the same press opens the backlog,
    // so the two keys must be latched together.
    keyboard->tabKey().Press();
    Perform(keyboard->ctrlKey());
    EXPECT_FALSE(player->NotBrowsingBacklog());
    EXPECT_FALSE(player->SkipHolding()) << "the backlog chord wins over the skip hold";
    // Taken after the backlog has opened, so the count must stand still for ten frames and grow
    // again once it is closed.
    const int ticks = Count("a:tick");
    Player::Step(10);
    EXPECT_EQ(Count("a:tick"), ticks) << "the run loop only waits while the backlog is open";

    // Submit would normally ask for an advance, but an open backlog swallows it. Cancel closes the
    // backlog and does nothing more.
    player->OnSubmit();
    EXPECT_FALSE(player->AdvanceRequested());
    player->OnCancel();
    EXPECT_TRUE(player->NotBrowsingBacklog());
    EXPECT_FALSE(player->AdvanceRequested()) << "closing is not an advance";
    Player::Step(2);
    EXPECT_GT(Count("a:tick"), ticks);
}

}  // namespace script_modes_test
}  // namespace orvane
