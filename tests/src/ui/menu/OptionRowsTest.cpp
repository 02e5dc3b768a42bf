// The options rows that edit a setting at once: the on/off rows, the message speed row, the slider
// row with held repeat and the handlers behind the sliders and buttons, on a small options screen
// whose cursor enables the row under it.
#include "ui/menu/options/EffectsToggleHandler.h"
#include "ui/menu/options/FrameRateSliderHandler.h"
#include "ui/menu/options/OptionRowFullscreen.h"
#include "ui/menu/options/OptionRowMessageSpeed.h"
#include "ui/menu/options/OptionRowReactive.h"
#include "ui/menu/options/OptionRowRepeat.h"
#include "ui/menu/options/OptionRowVSync.h"
#include "ui/menu/options/OptionRowVibration.h"
#include "ui/menu/options/OptionsPageSwitcher.h"
#include "ui/menu/options/SliderSettingHandler.h"
#include "ui/menu/options/TogglePairColors.h"
#include "ui/menu/options/VibrationToggleHandler.h"
#include "ui/menu/options/VolumeSliderPanel.h"

#include "src/ui/menu/OptionsFixture.h"

#include "engine/core/Screen.h"
#include "ui/Slider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace option_rows_test {

using namespace optionstest;
using orvane::MessageSpeedLevel;
using orvane::OnOffLabelColors;
using orvane::SystemSettingsModel;

// CheckOnOffRow runs one script over the different on/off rows, and MakeSliderRow wires up the
// slider chain for the tests of held and short presses. Rows come from MakeRow disabled, so a test
// has to Focus a row before it takes input.
class OptionRowsTest : public OptionsTest {
protected:
    // Left switches on, right off, up and down nothing; a click works only while the row is under
    // the cursor. The look follows the value: coloured labels or highlighted buttons.
    template <class Row>
    void CheckOnOffRow(SystemSettingsModel::BoolProperty& setting, bool coloured) {
        auto row = MakeRow<Row>("Row");
        row->OnButton = MakeButton("On");
        row->OffButton = MakeButton("Off");
        // Looks at both buttons, so a row that lights the two together, or neither, fails as well.
        // Coloured rows are judged by their label colours, the others by the colour of the button
        // graphic.
        const auto shows = [&](bool on) {
            if (!coloured) return Highlighted(row->OnButton) == on && Highlighted(row->OffButton) == !on;
            const auto& current = on ? row->OnButton : row->OffButton;
            const auto& other = on ? row->OffButton : row->OnButton;
            return current->Label->color() == OnOffLabelColors::Highlighted &&
                   other->Label->color() == OnOffLabelColors::Dimmed;
        };
        // Right means off, so starting from true makes a wrongly accepted press visible as false.
        setting->SetValue(true);
        Press(1.0f);
        EXPECT_TRUE(setting->Value()) << "a row the cursor is not on takes no input";

        Focus(row);
        // The vertical presses expect the value the press before them left: up is tried while the
        // setting is off, down while it is on. The last press switches off again, so the click on
        // the On button that follows is a real change.
        const struct {
            float x, y;
            bool expected;
        } presses[] = {{1.0f, 0.0f, false}, {0.0f, 1.0f, false}, {-1.0f, 0.0f, true}, {0.0f, -1.0f, true},
                       {1.0f, 0.0f, false}};
        for (const auto& press : presses) {
            Press(press.x, press.y);
            EXPECT_EQ(setting->Value(), press.expected) << press.x << "," << press.y;
            EXPECT_TRUE(shows(press.expected)) << press.x << "," << press.y;
        }
        row->OnButton->onClick().Invoke();
        EXPECT_TRUE(setting->Value());
        EXPECT_TRUE(shows(true));
        row->OffButton->onClick().Invoke();
        EXPECT_FALSE(setting->Value());

        // The setting is false here after the Off click, so an On click that still got through
        // would show.
        Leave();
        row->OnButton->onClick().Invoke();
        EXPECT_FALSE(setting->Value()) << "a disabled row's button click does nothing";
        // The row is still disabled and looks switched off. Refresh therefore has to bring the
        // model's value to the buttons without the cursor being on the row.
        setting->SetValue(true);
        row->Refresh();
        EXPECT_TRUE(shows(true)) << "refresh shows the model's value";
    }

    // A volume slider row over the channel-3 handler of a panel, at 100 of 0..150.
    struct SliderRow {
        Ref<orvane::OptionRowRepeat> row;
        Ref<ui::Slider> slider;
        Ref<orvane::VolumeSliderPanel> panel;
    };
    // Builds the path a change takes: the row moves the slider, the slider raises onValueChanged,
    // the listener hands the value to the panel, and the panel writes Channel3Volume and its
    // label. The starting SetValue raises no change, so the model is not written by it.
    SliderRow MakeSliderRow() {
        SliderRow made;
        made.row = MakeRow<orvane::OptionRowRepeat>("Volume");
        made.slider = GameObject::Create("Slider")->AddComponent<ui::Slider>();
        made.slider->set_wholeNumbers(true);
        made.row->Slider = made.slider;
        made.row->ValueLabel = GameObject::Create("SliderLabel")->AddComponent<ui::TMP_Text>();
        made.row->ReleaseSound = addressables::AssetReference(std::string(SlideSoundGuid));
        made.panel = GameObject::Create("Panel")->AddComponent<orvane::VolumeSliderPanel>();
        // The panel's handlers find their label by position: channel 3 writes Labels[0] and
        // channel 9 writes Labels[5], so six labels are needed even though one handler is
        // connected here.
        for (int i = 0; i < 6; ++i) made.panel->Labels.push_back(GameObject::Create("L")->AddComponent<ui::TMP_Text>());
        // The lambda captures this copy by value and so keeps its own reference to the panel,
        // independent of the local struct that is returned.
        auto panel = made.panel;
        made.slider->onValueChanged().AddListener([panel](float value) { panel->OnChannel3Changed(value); });
        made.row->SetValue(100, true);
        return made;
    }

    // The row refers to its release sound by this id, while Plays counts recorded calls by the
    // event name below.
    static constexpr std::string_view SlideSoundGuid = "0fa9b74dd77d96ceb60dbd883d6a84e3";
    static constexpr const char* SlideSound = "ui_slide";
};

TEST_F(OptionRowsTest, TheEffectsRowColoursItsLabels) {
    CheckOnOffRow<orvane::OptionRowReactive>(Model()->EffectsEnabled, true);
}

TEST_F(OptionRowsTest, TheVibrationRowColoursItsLabels) {
    CheckOnOffRow<orvane::OptionRowVibration>(Model()->RumbleEnabled, true);
}

TEST_F(OptionRowsTest, TheVerticalSyncRowHighlightsItsButtons) {
    CheckOnOffRow<orvane::OptionRowVSync>(Model()->VSync, false);
}

TEST_F(OptionRowsTest, TheFullScreenRowHighlightsItsButtonsAndRefreshesFromTheScreen) {
    Model()->BindFullScreen();  // as at boot: a written mode reaches the screen
    CheckOnOffRow<orvane::OptionRowFullscreen>(Model()->FullScreen, false);
    // A second row that is never focused, so Refresh is checked on a disabled row.
    auto row = MakeRow<orvane::OptionRowFullscreen>("Screen");
    row->OnButton = MakeButton("On");
    row->OffButton = MakeButton("Off");
    for (const bool screenFull : {false, true}) {
        // The order matters: the model is bound to the screen, so writing the model also switches
        // the screen. Setting the screen afterwards leaves the two apart. In the first pass the
        // model holds true and the screen false, and Refresh has to bring the model to false.
        Model()->FullScreen->SetValue(!screenFull);
        engine::Screen::set_fullScreen(screenFull);  // switched outside the game's menus
        row->Refresh();
        EXPECT_EQ(Model()->FullScreen->Value(), screenFull) << "the engine's mode goes into the model";
        EXPECT_EQ(Highlighted(row->OnButton), screenFull);
        EXPECT_EQ(Highlighted(row->OffButton), !screenFull);
    }
}

TEST_F(OptionRowsTest, VibrationRumblesWhenSwitchedOnByTheNavigationOnly) {
    auto row = MakeRow<orvane::OptionRowVibration>("Vibration");
    row->OnButton = MakeButton("On");
    row->OffButton = MakeButton("Off");
    // Binds the model's setting to the rumble object, which is why rumble_->Enabled() can be
    // compared after each switch.
    Model()->BindRumble();
    Focus(row);
    Press(1.0f);
    EXPECT_FALSE(rumble_->Enabled());
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f) << "switching off rumbles nothing";
    row->OnButton->onClick().Invoke();
    EXPECT_TRUE(rumble_->Enabled());
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f) << "a click switches on without a rumble";
    // Back to off through the model, so that the left press below is a change from off to on.
    Model()->RumbleEnabled->SetValue(false);
    // Hold runs a single frame and leaves the d-pad pressed, so the motors are read right after
    // the switch; Press would run the release frame too.
    Hold(-1.0f);
    EXPECT_TRUE(Model()->RumbleEnabled->Value());
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 6.0f);
    EXPECT_EQ(pad->highFrequencyMotorSpeed(), 6.0f);
    LetGo();
    // Half a second is 30 frames at 60 a second. LetGo and these 25 make 26 frames after the
    // press, still inside the rumble; the next 10 make 36, which is past its end.
    Player::Step(25);
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 6.0f);
    Player::Step(10);
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f) << "stopped after half a second";
}

TEST_F(OptionRowsTest, MessageSpeedStepsWithoutWrappingAndHighlightsTheLevelsButton) {
    auto row = MakeRow<orvane::OptionRowMessageSpeed>("Speed");
    // The order follows ButtonLevels: index 0 is level 1, index 1 is level 2, index 2 is level 3
    // and index 3 is level 0. The clicks at the end of the test depend on it.
    for (const char* name : {"Level1", "Level2", "Level3", "Level0"}) row->Buttons.push_back(MakeButton(name));
    // Gives the level of the lit button. With several lit it gives the negative count, for example
    // -2 for two, which matches no level.
    const auto highlightedLevel = [&] {
        int level = -1, count = 0;
        for (std::size_t i = 0; i < row->Buttons.size(); ++i)
            if (Highlighted(row->Buttons[i])) {
                level = orvane::OptionRowMessageSpeed::ButtonLevels[i];
                ++count;
            }
        return count == 1 ? level : -count;
    };
    Focus(row);
    // Right lowers the level and left raises it: 2 goes to 1 on a right press and to 3 on a left
    // one. Level 0 stays on right and level 3 stays on left, which is the missing wrap. The last
    // case is a vertical press and changes nothing.
    const struct {
        int start;
        float x;
        int expected;
    } cases[] = {{2, 1.0f, 1}, {1, 1.0f, 0}, {0, 1.0f, 0}, {0, -1.0f, 1}, {2, -1.0f, 3}, {3, -1.0f, 3}, {2, 0.0f, 2}};
    for (const auto& c : cases) {
        Model()->MessageSpeed->SetValue(static_cast<MessageSpeedLevel>(c.start));
        // Brings the row to the level just written, so the press steps from c.start and not from
        // where the previous case ended.
        row->Refresh();
        EXPECT_EQ(highlightedLevel(), c.start);
        // An x of 0 becomes an upward press, so the last case still sends input to the row.
        Press(c.x, c.x == 0.0f ? 1.0f : 0.0f);
        EXPECT_EQ(static_cast<int>(Model()->MessageSpeed->Value()), c.expected) << c.start << " " << c.x;
        EXPECT_EQ(row->CurrentLevel, c.expected);
        EXPECT_EQ(highlightedLevel(), c.expected) << c.start << " " << c.x;
    }
    // Index 3 is level 0. The cases left the model at level 2, so this click is a change.
    row->Buttons[3]->onClick().Invoke();
    EXPECT_EQ(Model()->MessageSpeed->Value(), MessageSpeedLevel::Level0);
    EXPECT_EQ(highlightedLevel(), 0);
    row->Buttons[1]->onClick().Invoke();
    EXPECT_EQ(Model()->MessageSpeed->Value(), MessageSpeedLevel::Level2);
    Leave();
    // Index 0 is level 1; a listener still attached would take the model from level 2 to 1.
    row->Buttons[0]->onClick().Invoke();
    EXPECT_EQ(Model()->MessageSpeed->Value(), MessageSpeedLevel::Level2) << "leaving removes the click listeners";
}

TEST_F(OptionRowsTest, AHeldSliderStepsAtOnceThenFasterUpTo150AndTheReleasePlaysOneSound) {
    SliderRow made = MakeSliderRow();
    Focus(made.row);
    // Cleared after the focus move, so the counts below cover the hold and the release alone.
    sound::SoundManager::ClearRecorded();
    std::vector<int> stepFrames;  // frames after the press at which the value moved
    // Read before Hold, because Hold already runs a frame and the first step happens in it. The
    // loop then finds that step at frame 0.
    float last = made.slider->value();
    Hold(1.0f);
    // Long enough to reach the limit and stay there: the fifth step falls near frame 60 (24 + 18 +
    // 12 + 6), the remaining 45 steps take a frame each and end near frame 105, and the other
    // frames show that the slider does not move on.
    for (int frame = 0; frame < 200; ++frame) {
        if (made.slider->value() != last) {
            EXPECT_EQ(made.slider->value(), last + 1.0f);
            stepFrames.push_back(frame);
            last = made.slider->value();
        }
        Player::Step();
    }
    // At once, then after 0.4, 0.3, 0.2 and 0.1 s at 60 frames a second (give or take the frame in
    // which the sum of the frame times crosses), then every frame.
    const int gaps[] = {24, 18, 12, 6};
    // Fatal on purpose: the checks below index the first five entries, which must exist.
    ASSERT_GE(stepFrames.size(), 6u);
    EXPECT_EQ(stepFrames[0], 0);
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_LE(std::abs(stepFrames[i] - stepFrames[i - 1] - gaps[i - 1]), 1) << i;
    for (std::size_t i = 5; i < stepFrames.size(); ++i) EXPECT_EQ(stepFrames[i], stepFrames[i - 1] + 1) << i;
    EXPECT_EQ(stepFrames.size(), 50u) << "from 100 to 150, then the slider holds";
    EXPECT_EQ(made.slider->value(), 150.0f);
    // The model and the panel label got here through the slider's change event, so these two lines
    // check the whole chain and not just the row.
    EXPECT_EQ(Model()->Channel3Volume->Value(), 150);
    EXPECT_EQ(made.panel->Labels[0]->text(), "150");
    EXPECT_EQ(Plays(SlideSound), 0);
    LetGo();
    // Further frames after the release, so a sound repeated while the row is at rest would raise
    // the count above 1.
    Player::Step(5);
    EXPECT_EQ(Plays(SlideSound), 1);

    made.row->SetValue(30, true);
    EXPECT_EQ(made.slider->value(), 30.0f);
    EXPECT_EQ(made.row->ValueLabel->text(), "30");
    EXPECT_EQ(Model()->Channel3Volume->Value(), 150) << "setting the value raises no change";
}

TEST_F(OptionRowsTest, APressAndReleaseInOneFrameMovesNothingAndPlaysTheReleaseSound) {
    SliderRow made = MakeSliderRow();
    Focus(made.row);
    sound::SoundManager::ClearRecorded();
    // Hold would not do here: it runs a whole frame with the direction down, and a held row steps
    // at once. Queueing and updating the input by hand delivers the press without a frame, and the
    // release follows in the input of the next step.
    pad->dpad().QueueValue({1.0f, 0.0f});
    inputsys::InputSystem::Update();  // both changes reach the row before the frame's update
    pad->dpad().QueueValue({0.0f, 0.0f});
    Player::Step(3);
    EXPECT_EQ(made.slider->value(), 100.0f);
    EXPECT_EQ(Plays(SlideSound), 1);
    // If the row still counted as held, later frames would go on moving the slider.
    EXPECT_FALSE(made.row->Held);
}

TEST_F(OptionRowsTest, HandlersOfHiddenPagesWriteNothing) {
    auto page = GameObject::Create("Page");
    auto panel = GameObject::Create("Panel")->AddComponent<orvane::VolumeSliderPanel>();
    auto rate = GameObject::Create("Rate")->AddComponent<orvane::FrameRateSliderHandler>();
    auto spare = GameObject::Create("Spare")->AddComponent<orvane::SliderSettingHandler>();
    for (int i = 0; i < 6; ++i) panel->Labels.push_back(GameObject::Create("L")->AddComponent<ui::TMP_Text>());
    rate->Label = GameObject::Create("RateLabel")->AddComponent<ui::TMP_Text>();
    // One parent for the three handlers, so a single SetActive on the page hides or shows them
    // together.
    for (const auto& object : {panel->gameObject(), rate->gameObject(), spare->gameObject()})
        object->transformPtr()->SetParent(page->transformPtr());
    // The slider stays outside the page and still raises its event while the page is hidden.
    // Channel 9 is thus tried through a slider and channel 3 by a direct call.
    auto slider = GameObject::Create("Slider")->AddComponent<ui::Slider>();
    slider->set_maxValue(150.0f);
    slider->onValueChanged().AddListener([panel](float value) { panel->OnChannel9Changed(value); });

    page->SetActive(false);
    slider->set_value(42.0f);
    panel->OnChannel3Changed(42.0f);
    rate->OnValueChanged(120.0f);
    // 33.9 is stored as 33: the fraction is cut off, not rounded.
    spare->OnValueChanged(33.9f);
    EXPECT_EQ(Model()->Channel9Volume->Value(), 0);
    EXPECT_EQ(Model()->Channel3Volume->Value(), 0);
    EXPECT_EQ(Model()->FrameRate->Value(), 0);
    EXPECT_EQ(Model()->ExtraLevel->Value(), 33) << "the spare slider writes whether shown or not";

    page->SetActive(true);
    // Ties each handler to the property it writes and the label it fills. The labels run in the
    // order 3, 2, 6, 8, 1, 9 and not by channel number.
    const struct {
        void (orvane::VolumeSliderPanel::*handler)(float);
        SystemSettingsModel::IntProperty* property;
        std::size_t label;
    } channels[] = {{&orvane::VolumeSliderPanel::OnChannel3Changed, &Model()->Channel3Volume, 0},
                    {&orvane::VolumeSliderPanel::OnChannel2Changed, &Model()->Channel2Volume, 1},
                    {&orvane::VolumeSliderPanel::OnChannel6Changed, &Model()->Channel6Volume, 2},
                    {&orvane::VolumeSliderPanel::OnChannel8Changed, &Model()->Channel8Volume, 3},
                    {&orvane::VolumeSliderPanel::OnChannel1Changed, &Model()->Channel1Volume, 4},
                    {&orvane::VolumeSliderPanel::OnChannel9Changed, &Model()->Channel9Volume, 5}};
    // The values run 10, 20 and so on to 60, so a handler that wrote another channel or label
    // would be caught. The added 0.7 tells cutting from rounding: 10.7 has to give 10, not 11.
    int value = 10;
    for (const auto& channel : channels) {
        ((*panel).*channel.handler)(static_cast<float>(value) + 0.7f);
        EXPECT_EQ((*channel.property)->Value(), value) << channel.label;
        EXPECT_EQ(panel->Labels[channel.label]->text(), std::to_string(value));
        value += 10;
    }
    // The same handler wrote nothing while the page was hidden, so this shows that visibility made
    // the difference.
    rate->OnValueChanged(120.5f);
    EXPECT_EQ(Model()->FrameRate->Value(), 120);
    EXPECT_EQ(rate->Label->text(), "120");
}

TEST_F(OptionRowsTest, ToggleHandlersPairColoursAndPages) {
    auto effects = GameObject::Create("Effects")->AddComponent<orvane::EffectsToggleHandler>();
    auto vibration = GameObject::Create("Vibration")->AddComponent<orvane::VibrationToggleHandler>();
    // Off comes first and on second, so both directions are seen whatever value the settings
    // started with.
    effects->SetOff();
    vibration->SetOff();
    EXPECT_FALSE(Model()->EffectsEnabled->Value());
    EXPECT_FALSE(Model()->RumbleEnabled->Value());
    effects->SetOn();
    vibration->SetOn();
    EXPECT_TRUE(Model()->EffectsEnabled->Value() && Model()->RumbleEnabled->Value());

    auto pair = GameObject::Create("Pair")->AddComponent<orvane::TogglePairColors>();
    pair->FirstButton = MakeButton("First");
    pair->SecondButton = MakeButton("Second");
    // Apply has to cope with a button that has no label and still colour the other one.
    pair->SecondButton->Label = nullptr;
    pair->Apply();
    EXPECT_EQ(pair->FirstButton->Label->color(), OnOffLabelColors::Highlighted);

    auto switcher = GameObject::Create("Pages")->AddComponent<orvane::OptionsPageSwitcher>();
    // The pages start hidden, so the one found active afterwards was shown by the switcher.
    for (int i = 0; i < 6; ++i) {
        switcher->Pages.push_back(GameObject::Create("Page"));
        switcher->Pages.back()->SetActive(false);
    }
    switcher->PageList = GameObject::Create("List");
    switcher->DefaultFocus = MakeButton("Default")->gameObject();
    // Page numbers count from 1, so page 4 is Pages[3]. Showing a page also hides the list of
    // pages.
    switcher->ShowPage4();
    EXPECT_TRUE(switcher->Pages[3]->activeSelf());
    EXPECT_FALSE(switcher->Pages[0]->activeSelf());
    EXPECT_FALSE(switcher->PageList->activeSelf());
    switcher->FocusDefault();
    EXPECT_EQ(events->currentSelectedGameObject(), switcher->DefaultFocus);
}

}  // namespace option_rows_test
