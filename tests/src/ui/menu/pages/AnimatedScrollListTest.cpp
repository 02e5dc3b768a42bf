// The menu's carousel stepped by frame: the strip it builds and colours, locked entries skipped in
// one input (with one sound), steps back, a full turn, Advance onto a locked entry, a step during a
// running scroll settling once, an input of x = 0, the ignored inputs; and the slide-down panel.
#include "ui/menu/pages/AnimatedScrollList.h"
#include "ui/menu/pages/SlideDownPanel.h"

#include "input/ActionCallbacks.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "src/ui/menu/pages/CarouselFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace animated_scroll_list_test {

using namespace carousel_fixture;

// ExpectStrip asserts inside a helper, and a failed ASSERT leaves only the helper. The calling
// test runs on with whatever state the carousel has.
class AnimatedScrollListTest : public CarouselTest {
protected:
    // Nine items; the selected entry at positions 1 and 8, its predecessor at 0, the rest in turn.
    void ExpectStrip() const {
        const std::vector<int32_t>& entries = carousel->ItemEntries();
        // The sizes must hold before the loops below index Items and entries by the same position.
        ASSERT_EQ(carousel->Items.size(), 9u);
        ASSERT_EQ(entries.size(), 9u);
        const int32_t selected = carousel->CurrentIndex();
        // With entry 0 selected the formula gives 6, 0, 1, 2, 3, 4, 5, 6, 0. Position 1 is (0 + 6
        // + 1) % 7 = 0, and position 8 is 14 % 7 = 0 again. Adding 6 instead of subtracting 1
        // keeps the remainder from going negative.
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i], (selected + 6 + static_cast<int32_t>(i)) % 7) << "position " << i;
        // Only the gaps between neighbours are compared, so the check holds wherever the strip as
        // a whole stands.
        for (size_t i = 1; i < carousel->Items.size(); ++i)
            EXPECT_FLOAT_EQ(carousel->Items[i]->transformPtr()->localPosition().x -
                                carousel->Items[i - 1]->transformPtr()->localPosition().x,
                            Width);
    }
};

TEST_F(AnimatedScrollListTest, TheStripLocksEntriesThreeAndFourOnlyAtMilestoneLevelOne) {
    for (int32_t level : {1, 2, 3}) {
        SCOPED_TRACE("milestone level " + std::to_string(level));
        orvane::GameState::MilestoneLevel = level;
        // Switching the object off first makes each Open a fresh enable, so the strip is checked
        // against the level set just above. On the first pass the fixture has left it off already.
        carouselObject->SetActive(false);
        Open();
        ExpectStrip();
        EXPECT_EQ(carousel->CurrentIndex(), 0);
        EXPECT_FLOAT_EQ(carousel->ItemWidth(), Width);
        // With entry 0 selected, position 3 holds (0 + 6 + 3) % 7 = 2. At a spacing of 100 this
        // puts position 0 at 30 - 300 = -270 and the selected item at -170.
        EXPECT_FLOAT_EQ(carousel->Items[3]->transformPtr()->localPosition().x, StartX) << "entry 2 at the start";
        for (size_t i = 0; i < carousel->Items.size(); ++i) {
            const int32_t entry = carousel->ItemEntries()[i];
            // At level 1 the locked entries 3 and 4 stand at positions 4 and 5, since (0 + 6 + 4)
            // % 7 = 3.
            const bool locked = level == 1 && (entry == 3 || entry == 4);
            // The selected colour belongs to position 1 alone. Position 8 holds the same entry but
            // is expected in the normal colour.
            const engine::Color expected =
                i == 1 ? AnimatedScrollList::SelectedColor : locked ? AnimatedScrollList::LockedColor : AnimatedScrollList::NormalColor;
            EXPECT_EQ(ItemColour(i), expected) << "position " << i;
            // The entry prefabs have no children of their own, so a single child can only be the
            // lock overlay.
            EXPECT_EQ(carousel->Items[i]->transformPtr()->childCount(), locked ? 1 : 0) << "overlay at " << i;
        }
    }
}

TEST_F(AnimatedScrollListTest, OneInputStepsOverTheLockedEntriesWithOneSound) {
    // The start option has to be set before Open, because the enable is what applies it.
    carousel->StartTwoAhead(true);
    Open();
    ASSERT_EQ(carousel->CurrentIndex(), 2);
    // This takes the report of the opening scroll, so the Settle calls further down wait for the
    // steps.
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(ContainerX(), StartX - 2 * Width);
    // Sounds from opening are dropped, so the counts below start at the first step.
    sound::SoundManager::ClearRecorded();

    // From entry 2 the next two entries, 3 and 4, are locked at level 1, so a single press lands
    // on 5.
    Step(true);
    EXPECT_EQ(carousel->CurrentIndex(), 5);
    ExpectStrip();
    EXPECT_EQ(StepSounds(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(ContainerX(), StartX - 5 * Width) << "three widths further left";
    EXPECT_EQ(ItemColour(1), AnimatedScrollList::SelectedColor);

    // The way back skips the same two entries, from 5 to 2.
    Step(false);
    EXPECT_EQ(carousel->CurrentIndex(), 2);
    ExpectStrip();
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(ContainerX(), StartX - 2 * Width);
    // The record was not cleared between the steps, so this is one sound for each of the two.
    EXPECT_EQ(StepSounds(), 2);
}

TEST_F(AnimatedScrollListTest, SevenStepsEitherWayBringTheSameEntryBack) {
    // Level 2 unlocks every entry, so a step moves by exactly one and seven make a full turn.
    orvane::GameState::MilestoneLevel = 2;
    Open();
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        for (int i = 1; i <= 7; ++i) {
            Step(right);
            // Going right gives 1 to 6 and then 7 % 7 = 0. Going left from that 0 gives 6 down to
            // 0.
            EXPECT_EQ(carousel->CurrentIndex(), (right ? i : 7 - i) % 7);
            ExpectStrip();
        }
        // The steps are not waited for one by one, so each may fall into the scroll of the one
        // before. One wait at the end covers all seven.
        ASSERT_TRUE(Settle());
        // The container does not wrap with the index: a turn to the right leaves it at 30 - 700 =
        // -670, and the turn to the left brings it back to 30. The tolerance allows for rounding
        // over seven moves.
        EXPECT_NEAR(ContainerX(), right ? StartX - 7 * Width : StartX, 1e-3f);
    }
}

TEST_F(AnimatedScrollListTest, AdvanceDoesNotSkipALockedEntry) {
    carousel->StartTwoAhead(true);
    carousel->SetAdvanceOnEnable(true);
    Open();
    // At level 1 entry 3 is locked, yet 0 + 2 + 1 stops on it. Only a step by input skips locked
    // entries.
    EXPECT_EQ(carousel->CurrentIndex(), 3) << "two ahead, then one on enable";
    // The enable uses the flag up, so a later enable would not advance again by itself.
    EXPECT_FALSE(carousel->AdvanceOnEnable());
    carousel->SetAdvanceOnEnable(true);
    // AdvanceNow clears the flag as well, and moves from one locked entry onto the next.
    carousel->AdvanceNow();
    EXPECT_EQ(carousel->CurrentIndex(), 4);
    EXPECT_FALSE(carousel->AdvanceOnEnable());
    ExpectStrip();
}

TEST_F(AnimatedScrollListTest, AStepDuringAScrollEndsAtTheSumAndSettlesOnce) {
    orvane::GameState::MilestoneLevel = 2;
    Open();
    Step(true);
    // Together with the two frames inside Step, the first scroll is still under way here, which
    // the next line confirms.
    Player::Step(3);
    EXPECT_FALSE(carousel->ConsumeSettled());
    Step(true);
    int settled = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Player::Step();
        // ConsumeSettled takes the report it returns, so a second report within the 60 frames
        // would raise the sum to 2.
        settled += carousel->ConsumeSettled();
    }
    EXPECT_EQ(settled, 1);
    EXPECT_FLOAT_EQ(ContainerX(), StartX - 2 * Width);
    // At rest the offset is zero and the base position carries the whole distance, 30 - 200 =
    // -170.
    EXPECT_FLOAT_EQ(carousel->Offset(), 0.0f);
    EXPECT_FLOAT_EQ(carousel->BasePosition().x, StartX - 2 * Width);
}

TEST_F(AnimatedScrollListTest, AnInputWithoutXMovesNothingButSwapsTheFramesAndSounds) {
    Open();
    // The shoulders always mean left or right. Binding the stick as well lets the test send an
    // input that has only a y part.
    inputsys::InputAction* step = orvane::UiAction(&orvane::UIActions::Action09);
    step->Disable();
    step->AddBinding("<Gamepad>/leftStick");
    step->Enable();
    // These frames let the opening settle, so that frame A is fully shown and frame B hidden
    // before the swap.
    Player::Step(20);
    ASSERT_EQ(frameA->color().a, 1.0f);
    ASSERT_EQ(frameB->color().a, 0.0f);
    sound::SoundManager::ClearRecorded();

    pad->leftStick().QueueValue({0.0f, 1.0f});
    Player::Step();
    // The return to the centre is only queued here and is taken by the frames below, so the sound
    // counted next belongs to the push.
    pad->leftStick().QueueValue({0.0f, 0.0f});
    EXPECT_EQ(StepSounds(), 1);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    ExpectStrip();
    Player::Step(30);
    EXPECT_FLOAT_EQ(ContainerX(), StartX);
    EXPECT_FLOAT_EQ(frameA->color().a, 0.0f);
    // The outgoing frame ends displaced by FrameOutDistance from the x of 10 that MakeFrame gave
    // it.
    EXPECT_FLOAT_EQ(frameA->rectTransform()->anchoredPosition().x, 10.0f + carousel->FrameOutDistance);
    EXPECT_FLOAT_EQ(frameB->color().a, 1.0f);
    // The incoming frame ends exactly at the position and size from MakeFrame, with no rest of the
    // movement left.
    EXPECT_EQ(frameB->rectTransform()->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(frameB->rectTransform()->sizeDelta(), engine::Vector2(120.0f, 60.0f));
}

TEST_F(AnimatedScrollListTest, NoInputIsTakenWhileSwitchedOffOrUnderTheDialog) {
    Open();
    // In both cases set(true) blocks the input and set(false) frees it, which is why the input
    // switch gets the negated value.
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } cases[] = {
        {"input off", [&](bool on) { carousel->SetInputEnabled(!on); }},
        {"dialog", [](bool on) {
             if (on) orvane::ModalMessageDialog::Open("Sure?", "Yes", [] {}, "No", [] {});
             else orvane::ModalMessageDialog::Close();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sound::SoundManager::ClearRecorded();
        c.set(true);
        Step(true);
        EXPECT_EQ(carousel->CurrentIndex(), 0);
        EXPECT_EQ(StepSounds(), 0);
        c.set(false);
    }
    // With both blocks lifted the same press works, so the loop's unchanged index came from the
    // blocks. It also shows that no blocked press was kept for later.
    Step(true);
    EXPECT_EQ(carousel->CurrentIndex(), 1);

    // Advance heeds only the input switch.
    carousel->SetInputEnabled(false);
    carousel->Advance();
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    carousel->SetInputEnabled(true);
    orvane::ModalMessageDialog::Open("Sure?", "Yes", [] {}, "No", [] {});
    // Under the open dialog a direct Advance still goes from 1 to 2, unlike the shoulder press in
    // the loop above.
    carousel->Advance();
    EXPECT_EQ(carousel->CurrentIndex(), 2);
}

// A rect 80 high at (5, -10) under a slide-down panel.
class SlideDownPanelTest : public ::testing::Test {
protected:
    // The panel stays inactive until its target is set and placed, so its first enable sees the
    // finished rect.
    void SetUp() override {
        auto object = testsupport::UiObject("Slide");
        object->SetActive(false);
        panel = object->AddComponent<orvane::SlideDownPanel>();
        target = Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(testsupport::UiObject("Target")->transformPtr()));
        target->set_sizeDelta({0.0f, 80.0f});
        target->set_localPosition({5.0f, -10.0f, 0.0f});
        panel->Target = target;
        object->SetActive(true);
    }
    // A copy of the target's position at the moment of the call, so it has to be read again after
    // each step.
    engine::Vector3 At() const { return target->localPosition(); }

    Ref<orvane::SlideDownPanel> panel;
    Ref<ui::RectTransform> target;
};

TEST_F(SlideDownPanelTest, PlaySlidesFromTheStartHeightDownByTheHeightAndStopPutsItBack) {
    panel->Play();
    Player::Step();
    EXPECT_FLOAT_EQ(At().x, 5.0f);
    // One frame in, the rect is still high above its resting y of -10.
    EXPECT_GT(At().y, 190.0f) << "starts at the start height";
    Player::Step(30);
    // The slide ends one height below the resting place: -10 - 80 = -90.
    EXPECT_FLOAT_EQ(At().y, -90.0f);

    // The second slide begins from above again and not from the -90 where the first one ended, so
    // five frames in it is still over -10.
    panel->Play();
    Player::Step(5);
    EXPECT_GT(At().y, -10.0f);
    panel->Stop();
    // Stop returns to the place from before the first slide, not to the end of that slide at -90.
    EXPECT_EQ(At(), engine::Vector3(5.0f, -10.0f, 0.0f));
    Player::Step(30);
    EXPECT_EQ(At(), engine::Vector3(5.0f, -10.0f, 0.0f)) << "the slide is stopped";
}

}  // namespace animated_scroll_list_test
