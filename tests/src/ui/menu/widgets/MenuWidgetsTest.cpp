// The menus' small widgets: entry panels, pager, indicators, colour stepper, flash tween, status
// slider and its text, highlight logger, carry reset.
#include "ui/menu/widgets/CarryResetHelper.h"
#include "ui/menu/widgets/TweenHelper.h"
#include "ui/menu/widgets/ColourStepper.h"
#include "ui/menu/widgets/EntryPanelCloser.h"
#include "ui/menu/widgets/HighlightLogger.h"
#include "ui/menu/widgets/InputPanelCloser.h"
#include "ui/menu/widgets/PagedPanel.h"
#include "ui/menu/widgets/PanelSwitch.h"
#include "ui/menu/widgets/RangeSliderWidget.h"
#include "ui/menu/widgets/SliderValueText.h"
#include "ui/menu/widgets/StepIndicator.h"

#include "foundation/core/numeric/IIntRange.h"
#include "input/InputHub.h"
#include "presentation/focus/SelectableNavigation.h"
#include "rendering/highlight/HighlightManager.h"

#include "engine/Engine.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Gamepad.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include "src/presentation/EventUiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menu_widgets_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// Makes the given number of separate objects, all shown or all hidden. The tests choose the start
// state so that a change made by the widget can be told from a state that was there before.
std::vector<Ref<GameObject>> Objects(int count, bool active) {
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(GameObject::Create("Object" + std::to_string(i)));
        objects.back()->SetActive(active);
    }
    return objects;
}

// Reads each object's own active flag, in list order, so that a whole group can be compared with
// one expected row.
std::vector<bool> Shown(const std::vector<Ref<GameObject>>& objects) {
    std::vector<bool> shown;
    for (const auto& object : objects) shown.push_back(object->activeSelf());
    return shown;
}

// Runs the closer from a real button press through the input hub to the panel, then calls the
// entry variant directly. The rule in both is the same: the panel closes only while none of the
// listed entries is shown.
TEST(MenuWidgetsTest, ClosersCloseOnTheCancelActionOnlyOnceNoEntryIsShown) {
    orvane::InputHub::Initialize("");
    auto* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    orvane::InputHub::SetCurrentDevice(pad);
    orvane::InputHub::AddLock(orvane::InputLock::Ui);
    orvane::SelectableNavigation::Instance()->SetIsActive(true);
    // The event system and the active navigation are needed for the later check that closing moves
    // the selection to the fallback button.
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    auto fallback = GameObject::Create("Fallback");
    fallback->AddComponent<ui::Button>();
    Player::Step();

    auto closer = GameObject::Create("Closer")->AddComponent<orvane::InputPanelCloser>();
    closer->Panel = GameObject::Create("Panel");
    closer->Fallback = fallback;
    closer->Entries = Objects(2, false);
    closer->Entries[1]->SetActive(true);
    // Press and release get a frame each, so every call is a complete press and the next one
    // counts as a new press.
    const auto cancel = [pad] {
        pad->buttonEast().Press();
        Player::Step();
        pad->buttonEast().Release();
        Player::Step();
    };
    cancel();
    EXPECT_TRUE(closer->Panel->activeSelf()) << "an entry is still shown";
    closer->Entries[1]->SetActive(false);
    cancel();
    EXPECT_FALSE(closer->Panel->activeSelf());
    // Closing does two things: it hides the panel and hands the selection to the fallback, so the
    // player is not left on a hidden item.
    EXPECT_EQ(orvane::SelectableNavigation::Instance()->CurrentSelection(), fallback);

    // Disabled, the closer no longer listens.
    closer->Panel->SetActive(true);
    // The panel was shown again just before and all entries are hidden, so a closer that still
    // listened would close it on this press.
    closer->set_enabled(false);
    cancel();
    EXPECT_TRUE(closer->Panel->activeSelf());

    // An empty list counts as all hidden; ShowEntry shows one entry and passes a bad index over.
    auto entries = GameObject::Create("Entries")->AddComponent<orvane::EntryPanelCloser>();
    entries->Panel = GameObject::Create("Panel");
    // Entries has not been filled yet, so there is nothing that could block the close.
    entries->OnCloseAction();
    EXPECT_FALSE(entries->Panel->activeSelf());
    entries->Panel->SetActive(true);
    entries->Entries = Objects(3, false);
    entries->ShowEntry(1);
    // With three entries the valid indices are 0 to 2. Both 3 and -1 must change nothing, so entry
    // 1 stays the one shown.
    entries->ShowEntry(3);
    entries->ShowEntry(-1);
    EXPECT_EQ(Shown(entries->Entries), (std::vector<bool>{false, true, false}));
    // Entry 1 is still shown, so this call must leave the panel open.
    entries->OnCloseAction();
    EXPECT_TRUE(entries->Panel->activeSelf());
}

// Pages through three pages with one pager, so each step starts from the index the step before it
// left.
TEST(MenuWidgetsTest, PagedPanelPagesWithinItsPagesAndResets) {
    auto panel = GameObject::Create("Pager")->AddComponent<orvane::PagedPanel>();
    panel->Pages = Objects(3, false);
    panel->Pages[0]->SetActive(true);
    // The second object starts shown and the third hidden, the reverse of what Reset must leave,
    // so both checks after the reset prove a change.
    panel->SecondObject = GameObject::Create("Second");
    panel->ThirdObject = GameObject::Create("Third");
    panel->ThirdObject->SetActive(false);

    // Only the sign of the value counts. Anything above zero moves one page forward, so 0.5 goes
    // from 1 to 2 just as 1.0 would, and zero or less moves one page back. The index is held
    // between 0 and 2.
    const struct {
        float value;
        int32_t index;
        std::vector<bool> shown;
    } steps[] = {
        {-1.0f, 0, {true, false, false}},  // nothing before the first page
        {1.0f, 1, {false, true, false}},
        {0.5f, 2, {false, false, true}},
        {1.0f, 2, {false, false, true}},  // the last page stays shown
        {0.0f, 1, {false, true, false}},  // zero pages back
    };
    for (const auto& step : steps) {
        panel->Page(step.value);
        EXPECT_EQ(panel->Index(), step.index) << step.value;
        EXPECT_EQ(Shown(panel->Pages), step.shown) << step.value;
    }

    // The steps ended on index 1, so the reset really has to move back.
    panel->Reset();
    EXPECT_EQ(panel->Index(), 0);
    EXPECT_EQ(Shown(panel->Pages), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(panel->SecondObject->activeSelf());
    EXPECT_TRUE(panel->ThirdObject->activeSelf());
    panel->ShowOnly(2);
    EXPECT_EQ(Shown(panel->Pages), (std::vector<bool>{false, false, true}));

    // A pager without pages stays on index 0.
    auto empty = GameObject::Create("Empty")->AddComponent<orvane::PagedPanel>();
    // With no pages there is no last index to limit to. The index must not become 1 or -1 in
    // either direction.
    empty->Page(1.0f);
    empty->Page(-1.0f);
    EXPECT_EQ(empty->Index(), 0);
}

TEST(MenuWidgetsTest, IndicatorsShowTheirStepAndModeAndIgnoreOthers) {
    auto indicator = GameObject::Create("Steps")->AddComponent<orvane::StepIndicator>();
    // All start shown, so any hidden object was hidden by a step.
    indicator->Steps = Objects(5, true);
    // Each row shows what the earlier rows left. Steps 0 and 1 swap the first two objects and
    // leave the rest alone. Step 2 shows object 2 and hides 3 but does not touch 4, while step 3
    // shows object 3 and hides both 2 and 4. Steps 4 and -1 change nothing.
    const struct {
        int32_t step;
        std::vector<bool> shown;
    } steps[] = {
        {0, {true, false, true, true, true}},
        {2, {true, false, true, false, true}},
        {3, {true, false, false, true, false}},
        {4, {true, false, false, true, false}},  // nothing
        {-1, {true, false, false, true, false}},
        {1, {false, true, false, true, false}},
    };
    for (const auto& s : steps) {
        indicator->SetStep(s.step);
        EXPECT_EQ(Shown(indicator->Steps), s.shown) << s.step;
    }

    auto panels = GameObject::Create("Parts")->AddComponent<orvane::PanelSwitch>();
    const auto parts = Objects(4, true);
    panels->Part1 = parts[0];
    panels->Part2 = parts[1];
    panels->Part3 = parts[2];
    panels->Part4 = parts[3];
    // The rows build on each other here too. Modes 3 and 5 leave the parts as they were, and mode
    // 4 hides all four. Mode 2 comes after it on purpose: Part4 stays hidden, so showing Part3
    // does not bring it back.
    const struct {
        int32_t mode;
        std::vector<bool> shown;
    } modes[] = {
        {1, {false, true, false, true}}, {3, {false, true, false, true}}, {0, {true, false, false, true}},
        {5, {true, false, false, true}}, {4, {false, false, false, false}}, {2, {false, false, true, false}},
    };
    for (const auto& m : modes) {
        panels->Show(m.mode);
        EXPECT_EQ(Shown(parts), m.shown) << m.mode;
    }
}

TEST(MenuWidgetsTest, ColourStepperMarksOneGraphicAndStaysWithinThree) {
    auto stepper = GameObject::Create("Stepper")->AddComponent<orvane::ColourStepper>();
    std::vector<Ref<ui::Image>> images;
    for (int i = 0; i < 3; ++i) images.push_back(GameObject::Create("G")->AddComponent<ui::Image>());
    stepper->Graphic0 = images[0];
    stepper->Graphic1 = images[1];
    stepper->Graphic2 = images[2];
    stepper->ExtraObject = GameObject::Create("Extra");
    // Hidden beforehand, so that finding it shown after one frame proves the stepper did it.
    stepper->ExtraObject->SetActive(false);
    Player::Step();
    EXPECT_TRUE(stepper->ExtraObject->activeSelf());
    // Gives the index of the one marked graphic, -1 if none is marked and 99 if several are. With
    // 0 and 2 both marked, the loop first stores 0 and then 99, which matches no expected index.
    const auto marked = [&images] {
        int at = -1;
        for (int i = 0; i < 3; ++i)
            if (images[i]->color() == orvane::ColourStepper::MarkedColour) at = at < 0 ? i : 99;
        return at;
    };
    // The same rule as in the pager: above zero steps forward, zero or less steps back, and both
    // ends hold. From 0 the values give 0, 1, 2, 2 and 1, and the mark must move along with the
    // index.
    for (const auto& [value, index] : {std::pair{-1.0f, 0}, std::pair{1.0f, 1}, std::pair{1.0f, 2}, std::pair{1.0f, 2},
                                       std::pair{0.0f, 1}}) {
        stepper->Step(value);
        EXPECT_EQ(stepper->Index(), index) << value;
        EXPECT_EQ(marked(), index) << value;
    }
}

// The step action is a two-way vector (the triggers, or Z and C): its horizontal part steps.
TEST(MenuWidgetsTest, ColourStepperStepsOnTheStepAction) {
    // The hub is shared, so it is initialised only if it has no actions yet.
    if (!orvane::InputHub::Actions()) orvane::InputHub::Initialize("");
    auto* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    orvane::InputHub::SetCurrentDevice(pad);
    orvane::InputHub::AddLock(orvane::InputLock::Ui);
    auto stepper = GameObject::Create("Stepper")->AddComponent<orvane::ColourStepper>();
    for (auto* graphic : {&stepper->Graphic0, &stepper->Graphic1, &stepper->Graphic2})
        *graphic = GameObject::Create("G")->AddComponent<ui::Image>();
    // Gives the new stepper a frame before the first press.
    Player::Step();
    const auto press = [pad](inputsys::ButtonControl& trigger) {
        trigger.Press();
        Player::Step();
        trigger.Release();
        Player::Step();
    };
    // Two presses go from 0 to 1 to 2. The left trigger then goes back to 1, which shows that the
    // sign of the horizontal part sets the direction.
    press(pad->rightTrigger());
    press(pad->rightTrigger());
    EXPECT_EQ(stepper->Index(), 2);
    press(pad->leftTrigger());
    EXPECT_EQ(stepper->Index(), 1);
    EXPECT_EQ(stepper->Graphic1->color(), orvane::ColourStepper::MarkedColour);
}

TEST(MenuWidgetsTest, ASecondFlashCancelsTheFirstAndOnlyItRunsToItsEnd) {
    // Fixes the frame length so that the step counts below are times: 0.5 s is 30 frames and 1.5 s
    // is 90, so a whole flash takes 150 frames.
    Player::SetFrameRate(60);
    auto helper = GameObject::Create("Banner")->AddComponent<orvane::TweenHelper>();
    helper->Fader = orvane::testing::AddFader(helper->gameObject().get());
    auto first = helper->FadeInAsync();
    // 20 of the 30 fade-in frames, enough to bring alpha clearly above the 0.2 that is checked
    // after the restart.
    Player::Step(20);
    EXPECT_GT(helper->Fader->Alpha(), 0.3f);
    auto second = helper->FadeInAsync();
    Player::Step(2);
    EXPECT_TRUE(first.IsCompleted()) << "cancelled by the second";
    EXPECT_LT(helper->Fader->Alpha(), 0.2f) << "the second starts from 0";
    // 42 frames after the second start: past the 30 of the fade in, and within the hold.
    Player::Step(40);
    EXPECT_EQ(helper->Fader->Alpha(), 1.0f) << "fully in, holding";
    // 102 frames after the second start. The hold lasts until frame 120, so alpha must still be 1.
    Player::Step(60);
    EXPECT_FALSE(second.IsCompleted()) << "still holding (0.5 s in, 1.5 s held, 0.5 s out)";
    EXPECT_EQ(helper->Fader->Alpha(), 1.0f);
    // 162 frames after the second start, past the 150 of the whole flash, so the task has ended
    // and alpha is back at 0.
    Player::Step(60);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(helper->Fader->Alpha(), 0.0f);

    // Hide ends a flash at once.
    auto third = helper->FadeInAsync();
    Player::Step(10);
    helper->Hide();
    Player::Step(2);
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_EQ(helper->Fader->Alpha(), 0.0f);
    // As long as a whole flash, so a cancelled flash that still ran on would show up as alpha
    // above 0 at the end or as a late change.
    Player::Step(150);
    EXPECT_EQ(helper->Fader->Alpha(), 0.0f);
}

// A bounded integer status that other code may change.
class IntStatus : public orvane::IIntRange {
public:
    // Public, so that the test can change the value behind the widget's back without going through
    // SetValue or Add.
    int32_t Stored = 40;
    float Ratio() const override { return Stored / 100.0f; }
    int32_t Minimum() const override { return 0; }
    int32_t Maximum() const override { return 100; }
    int32_t CurrentValue() const override { return Stored; }
    int32_t PercentBonus() const override { return 0; }
    void SetPercentBonus(int32_t) override {}
    int32_t Value() const override { return Stored; }
    // Stores the value without limiting it to 0 to 100, so any value read back is exactly the one
    // the widget or the test wrote.
    int32_t SetValue(int32_t value) override { return Stored = value; }
    int32_t Add(int32_t delta) override { return Stored += delta; }
    void SetMaximum(int32_t) override {}
};

// Follows one status through binding, locking and unlocking. The widget copies the status to the
// slider once per frame. While locked it works the other way and writes the remembered value back
// to the status.
TEST(MenuWidgetsTest, ALockedSliderPinsItsStatusUntilUnlockedAndItsTextShowsValueAndMaximum) {
    auto widget = GameObject::Create("Slider")->AddComponent<orvane::RangeSliderWidget>();
    widget->Slider = widget->gameObject()->AddComponent<ui::Slider>();
    widget->ColouredGraphic = GameObject::Create("Handle")->AddComponent<ui::Image>();
    widget->NormalColour = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    EXPECT_EQ(widget->GetValue(), 0.0f) << "nothing bound";
    // With nothing bound, setting must be accepted without effect, just as reading gives 0.
    widget->SetValue(5.0f);

    auto status = std::make_shared<IntStatus>();
    // Binding sets the slider's maximum at once, which is checked before any frame has run. The
    // value 40 is checked only after the next frame.
    widget->BindInt(status);
    EXPECT_EQ(widget->Slider->maxValue(), 100.0f);
    Player::Step();
    EXPECT_EQ(widget->Slider->value(), 40.0f);
    widget->SetValue(55.9f);
    EXPECT_EQ(status->Stored, 55) << "truncated";

    // Locks at the current value, 55, and recolours the graphic straight away, without waiting for
    // a frame.
    widget->ToggleLock();
    EXPECT_EQ(widget->ColouredGraphic->color(), orvane::RangeSliderWidget::LockedColour);
    status->Stored = 10;
    Player::Step();
    EXPECT_EQ(status->Stored, 55) << "pinned";
    // Takes the status to 25 by way of Add. The next frame must undo this too, so the pin does not
    // depend on how the value was changed.
    status->Add(-30);
    Player::Step();
    EXPECT_EQ(status->Stored, 55);
    widget->ToggleLock();
    EXPECT_EQ(widget->ColouredGraphic->color(), widget->NormalColour);
    // After unlocking, the old 55 must not come back: the status keeps 12 and the slider follows
    // it.
    status->Stored = 12;
    Player::Step();
    EXPECT_EQ(status->Stored, 12);
    EXPECT_EQ(widget->Slider->value(), 12.0f);

    auto text = widget->gameObject()->AddComponent<orvane::SliderValueText>();
    text->Slider = widget->Slider;
    text->Text = GameObject::Create("Text")->AddComponent<ui::TextMeshProUGUI>();
    Player::Step();
    EXPECT_EQ(text->Text->text(), "12 / 100");
    // Numbers are written with at most seven significant digits and no trailing zeros. 12345678
    // therefore needs an exponent and is rounded to 1.234568E+07, while 1/3 ends after seven
    // threes.
    const struct {
        float value;
        const char* text;
    } numbers[] = {{0.5f, "0.5"}, {1.0f / 3.0f, "0.3333333"}, {12345678.0f, "1.234568E+07"}, {-2.25f, "-2.25"}};
    for (const auto& n : numbers) EXPECT_EQ(orvane::SliderValueText::FormatNumber(n.value), n.text);
}

TEST(MenuWidgetsTest, TheHighlightLoggerLogsBothChangesAndNeverVetoes) {
    auto manager = GameObject::Create("Highlights")->AddComponent<orvane::HighlightManager>();
    GameObject::Create("Logger")->AddComponent<orvane::HighlightLogger>();
    // The logger needs this frame to find the manager and add its two handlers, which the size
    // checks below count.
    Player::Step();
    ASSERT_EQ(orvane::HighlightManager::Instance(), manager);
    ASSERT_EQ(manager->BeforeHighlight.size(), 1u);
    ASSERT_EQ(manager->BeforeUnhighlight.size(), 1u);
    auto chest = GameObject::Create("Chest");
    // The handlers return a verdict, and true lets the change go on. The logger must return true
    // in both directions, since it only observes.
    EXPECT_TRUE(manager->BeforeHighlight.Invoke(chest.get()));
    EXPECT_TRUE(manager->BeforeUnhighlight.Invoke(chest.get()));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log,
                                        "Chest" + std::string(orvane::HighlightLogger::HighlightText)));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log,
                                        "Chest" + std::string(orvane::HighlightLogger::UnhighlightText)));
}

}  // namespace menu_widgets_test
