// The menus' button: graphics recoloured together, behaviours switched together, the label's
// colour, fade and text, and the highlight that follows the button's own selection when asked.
#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/Engine.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

namespace cursor_target_highlight_test {

using engine::Color;
using engine::GameObject;
using engine::Player;
using engine::Ref;
using orvane::CursorTargetHighlight;

constexpr Color kNormal{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kHighlight{1.0f, 0.8f, 0.0f, 1.0f};

// A button on an object left inactive, so that a test can set it up before it is enabled.
Ref<CursorTargetHighlight> MakeButton(int graphics, bool follow) {
    auto object = GameObject::Create("Button");
    object->SetActive(false);
    auto button = object->AddComponent<CursorTargetHighlight>();
    for (int i = 0; i < graphics; ++i)
        button->Graphics.push_back(GameObject::Create("Graphic")->AddComponent<ui::Image>());
    button->NormalColor = kNormal;
    button->HighlightColor = kHighlight;
    button->FollowSelection = follow;
    return button;
}

bool AllColoured(const Ref<CursorTargetHighlight>& button, const Color& color) {
    // With no graphics this returns true, so it proves something only for buttons made with at
    // least one, as those passed to it here are.
    for (const auto& graphic : button->Graphics)
        if (!(graphic->color() == color)) return false;
    return true;
}

TEST(CursorTargetHighlightTest, ColoursBehavioursAndLabel) {
    auto button = MakeButton(2, false);
    button->gameObject()->SetActive(true);
    // This button does not follow the selection, so its colours change only through these direct
    // calls, which take effect without a frame.
    button->OnSelect();
    EXPECT_TRUE(AllColoured(button, kHighlight));
    button->OnDeselect();
    EXPECT_TRUE(AllColoured(button, kNormal));

    auto bare = MakeButton(0, false);
    bare->gameObject()->SetActive(true);
    bare->OnSelect();  // no graphics, no label, no behaviours: nothing to do
    bare->SetBehavioursEnabled(false);
    // The result tells whether there was a label to colour: false here, true below once one is
    // assigned.
    EXPECT_FALSE(bare->SetLabelColor(kHighlight));
    bare->TweenLabelColor(kHighlight, 0.5f);
    bare->SetLabelText("ignored");

    auto first = GameObject::Create("A")->AddComponent<ui::Image>();
    auto second = GameObject::Create("B")->AddComponent<ui::Image>();
    // The behaviours are assigned after the button was activated, so the button has to read the
    // list at the time of the call. The same holds for the label below.
    button->Behaviours = {first, second};
    button->SetBehavioursEnabled(false);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(second->enabled());
    button->SetBehavioursEnabled(true);
    EXPECT_TRUE(first->enabled() && second->enabled());

    button->Label = GameObject::Create("Label")->AddComponent<ui::TMP_Text>();
    EXPECT_TRUE(button->SetLabelColor(kNormal));
    EXPECT_EQ(button->Label->color(), kNormal);
    button->SetLabelText("Full screen");
    EXPECT_EQ(button->Label->text(), "Full screen");
    button->TweenLabelColor(kHighlight, 0.5f);
    // At 60 frames a second the fade of 0.5 seconds spans 30 frames: 10 frames leave it a third of
    // the way, and 40 in all take it past its end. The test does not set the rate itself, so these
    // counts depend on the one in force.
    Player::Step(10);
    EXPECT_FALSE(button->Label->color() == kHighlight) << "the fade takes its time";
    Player::Step(30);
    // The comparison is exact, so the fade has to finish on the target colour itself and not
    // merely near it.
    EXPECT_EQ(button->Label->color(), kHighlight);
}

TEST(CursorTargetHighlightTest, FollowingItsSelectionItHighlightsItselfOtherwiseTheCursorDoes) {
    auto events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    auto follower = MakeButton(1, true);
    auto plain = MakeButton(1, false);
    plain->gameObject()->SetActive(true);
    // The graphic is given the wrong colour first, so that finding the normal one after activation
    // proves that enabling the button painted it.
    follower->Graphics[0]->set_color(kHighlight);
    follower->gameObject()->SetActive(true);
    EXPECT_TRUE(AllColoured(follower, kNormal)) << "enabled unselected: the normal colour at once";

    events->SetSelectedGameObject(follower->gameObject());
    EXPECT_TRUE(AllColoured(follower, kHighlight));
    // Selecting another object is what deselects the follower. No frame is stepped in this test,
    // so each colour change has to happen within the call itself.
    events->SetSelectedGameObject(plain->gameObject());
    EXPECT_TRUE(AllColoured(follower, kNormal));
    // Only the highlight is ruled out, because nothing has painted this button's graphic with its
    // normal colour either.
    EXPECT_FALSE(AllColoured(plain, kHighlight)) << "without following, selection changes no colour";

    // Enabled again while it holds the selection: highlighted at once.
    events->SetSelectedGameObject(follower->gameObject());
    // The selection stays on the follower while it is disabled. Its graphic is repainted by hand
    // in between, so the highlight seen afterwards can only come from enabling it again.
    follower->set_enabled(false);
    follower->Graphics[0]->set_color(kNormal);
    follower->set_enabled(true);
    EXPECT_TRUE(AllColoured(follower, kHighlight));
}

}  // namespace cursor_target_highlight_test
