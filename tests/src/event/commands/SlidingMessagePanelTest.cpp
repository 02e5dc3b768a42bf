/*
 * Drives the panel's Show, Snap and disable paths frame by frame and reads back its x position and
 * color alpha. Show places the panel half its width outside the resting point of the chosen side,
 * then slides it in while the fade runs from 0 to 1. The tests fix the frame rate so that a number
 * of steps stands for a known part of the slide.
 */
#include "event/commands/SlidingMessagePanel.h"

#include "engine/Engine.h"
#include "tween/DOTween.h"
#include "ui/RectTransform.h"

#include <gtest/gtest.h>

namespace orvane {
namespace sliding_message_panel_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;

// A panel 200 wide resting at x = -100 on the left and x = 300 on the right, sliding over 0.3 s.
Ref<SlidingMessagePanel> MakePanel(float width) {
    // At 60 frames a second the 0.3 s slide takes 18 frames: 9 steps land midway, and 9 + 12 = 21
    // are past the end.
    Player::SetFrameRate(60);
    auto object = GameObject::Create("Panel");
    ui::EnsureRectTransform(object.get());
    auto panel = object->AddComponent<SlidingMessagePanel>();
    panel->rectTransform()->set_sizeDelta({width, 50.0f});
    panel->LeftPosition = Vector3(-100, 20, 0);
    panel->RightPosition = Vector3(300, 20, 0);
    return panel;
}

float X(const Ref<SlidingMessagePanel>& panel) { return panel->transform()->localPosition().x; }

TEST(SlidingMessagePanel, SlidesFromHalfItsWidthOutsideAndFadesIn) {
    struct Case {
        bool fromLeft;
        float start, rest;
    };
    // Half of 200 is 100, so the left start is -100 - 100 = -200 and the right start is 300 + 100
    // = 400.
    for (const Case& c : {Case{true, -200.0f, -100.0f}, Case{false, 400.0f, 300.0f}}) {
        SCOPED_TRACE(c.fromLeft);
        auto panel = MakePanel(200.0f);
        auto fade = panel->Show(c.fromLeft);
        ASSERT_TRUE(fade);
        EXPECT_FLOAT_EQ(X(panel), c.start);
        EXPECT_EQ(panel->transform()->localPosition().y, 20.0f);
        EXPECT_FLOAT_EQ(panel->color().a, 0.0f);
        EXPECT_EQ(fade->ease(), tween::Ease::InCirc);
        Player::Step(9);
        EXPECT_GT(X(panel), std::min(c.start, c.rest));
        EXPECT_LT(X(panel), std::max(c.start, c.rest));
        Player::Step(12);
        EXPECT_FLOAT_EQ(X(panel), c.rest);
        EXPECT_FLOAT_EQ(panel->color().a, 1.0f);
        engine::Object::DestroyImmediate(panel->gameObjectPtr());
    }
}

TEST(SlidingMessagePanel, ShowingAgainRestartsFromTheStartAndAWidthOfZeroOnlyFades) {
    auto panel = MakePanel(200.0f);
    panel->Show(true);
    Player::Step(9);
    panel->Show(true);
    EXPECT_FLOAT_EQ(X(panel), -200.0f) << "the first slide is killed where it stands";
    EXPECT_FLOAT_EQ(panel->color().a, 0.0f);
    Player::Step(3);
    // Three frames into the new slide the panel is still in the outer half of its way; a surviving
    // first slide would already be at frame 12 of 18.
    EXPECT_LT(X(panel), -150.0f) << "only the second slide runs";

    // Half of a zero width is 0, so start and rest are both 300 and only the alpha changes.
    auto flat = MakePanel(0.0f);
    flat->Show(false);
    Player::Step(9);
    EXPECT_FLOAT_EQ(X(flat), 300.0f);
    EXPECT_GT(flat->color().a, 0.0f);
}

TEST(SlidingMessagePanel, DisablingStopsTheSlideAndFadeWhereTheyStand) {
    auto panel = MakePanel(200.0f);
    panel->Show(false);
    Player::Step(9);
    panel->set_enabled(false);
    const float x = X(panel);
    const float alpha = panel->color().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    Player::Step(30);
    EXPECT_FLOAT_EQ(X(panel), x);
    EXPECT_FLOAT_EQ(panel->color().a, alpha);

    // Snapping sets the position directly and works while the component is disabled.
    panel->SnapLeft();
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(-100, 20, 0));
    panel->SnapRight();
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(300, 20, 0));
}

}  // namespace sliding_message_panel_test
}  // namespace orvane
