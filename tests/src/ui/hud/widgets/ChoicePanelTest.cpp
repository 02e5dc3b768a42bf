// The event choice list on a panel of four pre-built buttons: capacity, rows, the navigation ring,
// the anchor, payloads, and the buttons' looks when the UI selection moves.
#include "ui/hud/widgets/ChoicePanel.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace choice_panel_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// The controller is built on the first call and shared by every animator in these tests. The
// static shared_ptr keeps it alive, because the animators get a Ref made from its raw pointer.
std::shared_ptr<engine::RuntimeAnimatorController> Looks() {
    static const auto controller = engine::AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Choice",
        "layers": [{"name": "Base Layer", "defaultState": "Normal", "states": [
            {"name": "Normal", "clip": {"length": 1.0}},
            {"name": "Normal1", "clip": {"length": 1.0}},
            {"name": "Selected", "clip": {"length": 1.0, "loop": true}}]}]})"));
    return controller;
}

struct Panel {
    Ref<GameObject> root = GameObject::Create("Choices");
    Ref<ChoicePanel> panel;

    // The root is inactive while it is put together, so the panel wakes at the last
    // SetActive(true) and finds its buttons and the optional anchor in place. Anything the panel
    // needs on waking must be added before that line.
    explicit Panel(bool withAnchor = false) {
        Player::SetFrameRate(60);
        ui::EnsureRectTransform(root.get());
        root->SetActive(false);
        panel = root->AddComponent<ChoicePanel>();
        // These numbers give the positions expected in the row test: x is 5, the column is centred
        // on y = 0, and rows are 60 apart.
        panel->columnX = 5.0f;
        panel->centerY = 0.0f;
        panel->spacing = 60.0f;
        for (int i = 0; i < 4; ++i) {
            auto object = GameObject::Create("Button");
            ui::EnsureRectTransform(object.get());
            object->transform()->SetParent(root->transformPtr(), false);
            auto button = object->AddComponent<ChoiceButton>();
            // The index ties the button to its choice: the click tests press button 1 and expect
            // the payload of the second choice added.
            button->index = i;
            button->selectable = object->AddComponent<ui::Selectable>();
            button->label = object->AddComponent<ui::TextMeshProUGUI>();
            button->animator = object->AddComponent<engine::Animator>();
            button->animator->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(Looks().get()));
        }
        if (withAnchor) {
            auto object = GameObject::Create("Anchor");
            object->transform()->SetParent(root->transformPtr(), false);
            panel->anchor = object->AddComponent<ui::Selectable>();
        }
        root->SetActive(true);
    }
    // The fixture does not fill panel->buttons; the panel does that itself, so this works after
    // the root has been activated. The index must be from 0 to 3.
    Ref<ChoiceButton> Button(int i) const { return panel->buttons[static_cast<std::size_t>(i)]; }
    // The selection belongs to the navigation singleton and not to one panel, so this reports
    // whatever was selected last.
    static Ref<GameObject> Selected() { return SelectableNavigation::Instance()->CurrentSelection(); }
};

TEST(ChoicePanelTest, AFifthChoiceOfFourButtonsIsRefusedAndTheOthersKeepTheirPayloads) {
    Panel p;
    EXPECT_FALSE(p.panel->GetChosenPrimary().has_value()) << "nothing chosen yet";
    // AddChoice returns the slot it filled, here 0 to 3. The secondary payload is ten times the
    // primary one, so a mix-up between slots or between the two payloads would show.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.panel->AddChoice("c" + std::to_string(i), 0, i, 10 * i), i);
    // Earlier messages are cleared so that the refusal can be checked as exactly one log entry.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(p.panel->AddChoice("c4", 0, 4, 40), -1);
    ASSERT_EQ(engine::Debug::Captured().size(), 1u);
    EXPECT_EQ(engine::Debug::Captured()[0].message, ChoicePanel::FullLog);
    EXPECT_EQ(p.panel->ButtonCount(), 4);
    p.panel->Choose(3);
    EXPECT_TRUE(p.panel->HasChosen());
    // The payload is a std::any, so the cast must name the stored type exactly; asking for another
    // type throws std::bad_any_cast.
    EXPECT_EQ(std::any_cast<int>(p.panel->GetChosenPrimary()), 3);
    EXPECT_EQ(std::any_cast<int>(p.panel->GetChosenSecondary()), 30);
    EXPECT_FALSE(p.Button(0)->gameObject()->activeSelf()) << "a choice hides everything";
    p.panel->Clear();
    EXPECT_FALSE(p.panel->HasChosen());
    EXPECT_EQ(p.panel->AddChoice("again", 0, 0, 0), 0) << "usable again after a clear";
}

TEST(ChoicePanelTest, ShownChoicesAreCentredRowsInAWrappingRing) {
    const struct {
        // The first row sits at centre + spacing * (count - 1) / 2. Two choices start at 60 * 1 /
        // 2 = 30 and end at -30, while three start at 60.
        int count;
        std::vector<float> ys;
    } cases[] = {{3, {60.0f, 0.0f, -60.0f}}, {2, {30.0f, -30.0f}}, {1, {0.0f}}};
    for (const auto& c : cases) {
        // Each case gets a new panel, since choices added to a used one would pile up on those of
        // the case before.
        Panel p;
        for (int i = 0; i < c.count; ++i) p.panel->AddChoice("choice", 0, i, i);
        p.panel->ShowChoices();
        for (int i = 0; i < c.count; ++i) {
            const Ref<ChoiceButton> button = p.Button(i);
            EXPECT_TRUE(button->gameObject()->activeSelf());
            EXPECT_EQ(button->transform()->localPosition(), engine::Vector3(5.0f, c.ys[static_cast<std::size_t>(i)], 0.0f))
                << c.count << " choices, row " << i;
            const ui::Navigation navigation = button->selectable->navigation();
            EXPECT_EQ(navigation.mode, ui::Navigation::Mode::Explicit);
            // With a single choice, both wrap rules lead to index 0, so up and down point back to
            // the button itself.
            EXPECT_EQ(navigation.selectOnUp, p.Button(i == 0 ? c.count - 1 : i - 1)->selectable) << "up wraps to the last";
            EXPECT_EQ(navigation.selectOnDown, p.Button(i == c.count - 1 ? 0 : i + 1)->selectable)
                << "down wraps to the first";
        }
        // The largest case uses three of the four buttons, so this index is valid and names the
        // first unused one.
        EXPECT_FALSE(p.Button(c.count)->gameObject()->activeSelf());
        EXPECT_EQ(Panel::Selected(), p.Button(0)->gameObject()) << "without an anchor the first is selected";
    }
    Panel empty;
    engine::Debug::ClearCaptured();
    // Showing an empty list is allowed: it logs one message and does not throw.
    empty.panel->ShowChoices();
    ASSERT_EQ(engine::Debug::Captured().size(), 1u);
    EXPECT_EQ(engine::Debug::Captured()[0].message, ChoicePanel::EmptyLog);
}

TEST(ChoicePanelTest, TheAnchorTakesTheFirstSelectionAndAnyDirectionLeadsToTheFirstChoice) {
    Panel p(true);
    EXPECT_FALSE(p.panel->anchor->gameObject()->activeSelf()) << "hidden when the panel wakes";
    EXPECT_FALSE(p.Button(0)->gameObject()->activeSelf());
    // The payloads 1 and 2 differ from the indexes 0 and 1, so the result after the click shows
    // that the payload was returned and not the index.
    p.panel->AddChoice("yes", 0, 1, 1);
    p.panel->AddChoice("no", 0, 2, 2);
    p.panel->ShowChoices();
    EXPECT_EQ(Panel::Selected(), p.panel->anchor->gameObject()) << "no choice starts highlighted";
    const ui::Navigation navigation = p.panel->anchor->navigation();
    EXPECT_EQ(navigation.mode, ui::Navigation::Mode::Explicit);
    for (const auto& target : {navigation.selectOnUp, navigation.selectOnDown, navigation.selectOnLeft,
                               navigation.selectOnRight})
        EXPECT_EQ(target, p.Button(0)->selectable);

    p.Button(1)->OnClick();
    EXPECT_EQ(std::any_cast<int>(p.panel->GetChosenPrimary()), 2);
    // The anchor is hidden together with the buttons once a choice is made.
    EXPECT_FALSE(p.panel->anchor->gameObject()->activeSelf());
}

TEST(ChoiceButtonTest, TheSelectionPlaysTheKindsSelectedLookAndLeavingItTheNormalOne) {
    Panel p;
    auto extra = GameObject::Create("Extra")->AddComponent<engine::Animator>();
    extra->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(Looks().get()));
    const Ref<ChoiceButton> button = p.Button(0);
    // The second entry is an empty reference. PlayNormal must skip it and leave it out of the
    // number it returns.
    button->extraAnimators = {extra, {}};
    p.panel->AddChoice("a", 0, 0, 0);
    p.panel->ShowChoices();
    EXPECT_EQ(button->PlayNormal(0.0f), 2) << "the animator and the live extra one";

    // The handler gets the newly selected object. Passing the button's own object means it was
    // selected, and passing any other means it lost the selection. The step afterwards lets the
    // animators enter the requested state.
    button->OnSelectionChanged(button->gameObject());
    Player::Step();
    EXPECT_TRUE(button->animator->GetCurrentAnimatorStateInfo(0).IsName("Selected"));
    button->OnSelectionChanged(p.Button(1)->gameObject());
    Player::Step();
    for (const auto& animator : {button->animator, extra}) {
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(state.IsName("Normal"));
        // The clip does not loop and lasts 1 s, but one frame is about 0.017 s. A normalized time
        // of 1 or more therefore means the look was started at its end and not played through.
        EXPECT_GE(state.normalizedTime(), 1.0f) << "shown at its end";
    }

    // Setup changes the kind from 0 to 1 on the same button, and PlayNormal then picks the state
    // name with the kind appended.
    button->Setup("b", 1, nullptr);
    button->PlayNormal(0.0f);
    Player::Step();
    EXPECT_TRUE(button->animator->GetCurrentAnimatorStateInfo(0).IsName("Normal1")) << "kind 1's own look";
}

// A prefab's click listener reaches the button by its "OnClick" message: that button's choice is picked.
TEST(ChoiceButtonTest, TheClickMessagePicksTheButtonsChoice) {
    Panel p;
    p.panel->AddChoice("first", 0, 1, 0);
    p.panel->AddChoice("second", 0, 2, 0);
    p.panel->ShowChoices();
    // The message finds the method by its name, so renaming OnClick would break such listeners
    // without a compile error.
    p.Button(1)->gameObject()->SendMessage("OnClick");
    ASSERT_TRUE(p.panel->HasChosen());
    EXPECT_EQ(std::any_cast<int>(p.panel->GetChosenPrimary()), 2);
}

}  // namespace choice_panel_test
}  // namespace orvane
