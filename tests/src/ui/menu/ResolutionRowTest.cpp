// The resolution row: stepping the candidate through the presets (fallbacks, the ends, preset 4),
// and the timed confirmation after a submit: kept, reverted by the second button, or reverted when
// the countdown runs out, with the menu suspended meanwhile.
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/options/OptionRowResolution.h"

#include "src/ui/menu/OptionsFixture.h"

#include "engine/core/Screen.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resolution_row_test {

using namespace optionstest;
using orvane::ModalMessageDialog;
using orvane::OptionRowResolution;
using orvane::ResolutionPreset;

// Drives one row through the fixture's focus, press, submit and leave helpers and compares the
// row's candidate, the model's value and the engine's screen width. A press moves the candidate
// alone. A submit with a changed candidate writes it to the model and the screen and opens the
// dialog, whose answer decides which preset is the committed one. SetUp puts the model at preset
// 1, so a first revert returns to 1920 x 1080.
class ResolutionRowTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Model()->FullScreen->SetValue(true);
        Model()->Resolution->SetValue(ResolutionPreset{1});
        Model()->BindResolution();
        row = MakeRow<OptionRowResolution>("Resolution");
        row->PresetLabel = GameObject::Create("Preset")->AddComponent<ui::TMP_Text>();
        row->ActiveLook = GameObject::Create("Arrows")->AddComponent<ui::Image>();
        row->InactiveLook = GameObject::Create("Plain")->AddComponent<ui::Image>();
        row->Cursor = GameObject::Create("Cursor")->AddComponent<orvane::MenuCursorBase>();
        row->CloseGuard = GameObject::Create("Menu")->AddComponent<orvane::MenuCloseListener>();
    }

    static int Preset() { return static_cast<int>(Model()->Resolution->Value()); }
    static int ScreenWidth() { return engine::Screen::width(); }
    // Three flags have to agree. MenuResumed asks for the opposite of all three, so it is not the
    // plain negation of this one, and a menu restored only in part satisfies neither.
    bool MenuSuspended() const {
        return row->Cursor->Locked() && !row->Cursor->Reselect() && !row->CloseGuard->CloseFlag();
    }
    bool MenuResumed() const { return !row->Cursor->Locked() && row->Cursor->Reselect() && row->CloseGuard->CloseFlag(); }
    // The countdown's message with a number of seconds.
    static std::string Countdown(int seconds) {
        // Built from the dialog's own key and table, so the expected text follows the table's
        // wording. Without the placeholder, find gives npos and replace throws std::out_of_range,
        // which fails the test.
        std::string text = ModalMessageDialog::Localized(std::string(ModalMessageDialog::CountdownKey),
                                                         std::string(ModalMessageDialog::TextTable));
        const auto at = text.find(ModalMessageDialog::SecondsPlaceholder);
        return text.replace(at, ModalMessageDialog::SecondsPlaceholder.size(), std::to_string(seconds));
    }

    Ref<OptionRowResolution> row;
};

TEST_F(ResolutionRowTest, SubmittingAnUnchangedCandidateOpensNoDialog) {
    Focus(row);
    EXPECT_TRUE(row->ActiveLook->enabled());
    EXPECT_FALSE(row->InactiveLook->enabled());
    Submit();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    // One step each way, 1 to 10 and back to 1: Dirty has to reflect the difference from the
    // committed preset, not the fact that a press happened.
    Press(1.0f);
    Press(-1.0f);
    EXPECT_FALSE(row->Dirty) << "stepped back to the committed preset";
    Submit();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    Leave();
    EXPECT_FALSE(row->ActiveLook->enabled());
    EXPECT_TRUE(row->InactiveLook->enabled());
}

TEST_F(ResolutionRowTest, StepsThroughThePresetsWithFallbacksAndNoWrap) {
    const struct {
        bool tinyDisplay;
        int start;
        float x;
        int candidate;
        const char* label;
    } cases[] = {
        {false, 1, 1.0f, 10, "1600 x 900"},   // the next smaller preset
        {false, 0, -1.0f, 1, "1920 x 1080"},  // 2880 x 1620 is too large: its fallback
        {false, 0, 1.0f, 1, "1920 x 1080"},   // 2240 x 1260 too
        {false, 4, 1.0f, 4, ""},              // past the end of the order: nothing
        {false, 5, -1.0f, 5, ""},             // before its start: nothing
        {true, 11, 1.0f, 4, "640 x 360"},     // offered even on a display too small for it
        {true, 11, -1.0f, 4, "640 x 360"},    // 960 x 540 is too large, and nothing else fits
    };
    for (const auto& c : cases) {
        if (c.tinyDisplay) {
            // 600 x 300 is smaller than every preset in the table. Nothing in the loop sets the
            // larger display back, so the tinyDisplay cases have to stay last.
            engine::Screen::SetDisplay({600, 300, {}}, {{600, 300, {}}});
            engine::Screen::SetResolution(600, 300, engine::FullScreenMode::FullScreenWindow);
        }
        Model()->Resolution->SetValue(ResolutionPreset{c.start});
        Focus(row);
        // Emptied after the focus, so that an empty label later shows that the press wrote
        // nothing.
        row->PresetLabel->set_text("");
        Press(c.x);
        EXPECT_EQ(row->CandidatePreset, c.candidate) << c.start << " " << c.x;
        EXPECT_EQ(row->PresetLabel->text(), c.label) << c.start << " " << c.x;
        EXPECT_EQ(row->Dirty, c.candidate != c.start);
        EXPECT_EQ(Preset(), c.start) << "stepping only changes what is shown";
        Leave();
    }
}

TEST_F(ResolutionRowTest, TheCountdownRunsOutAndPutsTheCommittedPresetBack) {
    Focus(row);
    Press(1.0f);
    Submit();
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(Preset(), 10);
    EXPECT_EQ(ScreenWidth(), 1600) << "the screen changes at the submit";
    EXPECT_TRUE(MenuSuspended());
    Press(1.0f);
    EXPECT_EQ(row->CandidatePreset, 10) << "no stepping while the dialog is open";

    // One frame of the countdown has passed in each of the four frames above.
    std::vector<int> shown;
    int frames = 4;
    while (ModalMessageDialog::IsOpen() && frames < 2000) {
        // Finds the number on screen by trying each text from 15 down, and records it only when it
        // differs from the last one, so about 60 equal frames give one entry.
        for (int seconds = 15; seconds >= 0; --seconds)
            if (Message() == Countdown(seconds) && (shown.empty() || shown.back() != seconds)) shown.push_back(seconds);
        Player::Step();
        ++frames;
    }
    // A little more than 15 s of frames (the sum of the frame times crosses 0 around frame 900).
    EXPECT_GE(frames, 899);
    EXPECT_LE(frames, 902);
    std::vector<int> expected;
    // The list starts at 14 because some frames have already run when the first message is read; a
    // 15 seen in the loop would be recorded and fail the comparison.
    for (int seconds = 14; seconds >= 0; --seconds) expected.push_back(seconds);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Preset(), 1);
    EXPECT_EQ(ScreenWidth(), 1920);
    EXPECT_TRUE(MenuResumed());
    EXPECT_EQ(row->PresetLabel->text(), "1600 x 900") << "the rejected size stays shown";

    Submit();
    EXPECT_TRUE(ModalMessageDialog::IsOpen()) << "a further submit offers it again";
}

TEST_F(ResolutionRowTest, TheFirstButtonKeepsTheSecondRevertsAtOnce) {
    Focus(row);
    Press(1.0f);
    Submit();
    // The handler is called directly and no frame is stepped before the checks, so closing,
    // resuming and committing must all happen inside the call.
    Dialog()->OnFirstButton();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_TRUE(MenuResumed());
    EXPECT_EQ(row->CommittedPreset, 10);
    EXPECT_EQ(Preset(), 10);

    // Starts from the preset just kept: the step goes from 10 to 1280 x 720, and the revert must
    // return to a width of 1600, not to the 1920 of SetUp.
    Press(1.0f);
    Submit();
    EXPECT_EQ(ScreenWidth(), 1280);
    Dialog()->OnSecondButton();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(Preset(), 10);
    EXPECT_EQ(ScreenWidth(), 1600);
    EXPECT_TRUE(MenuResumed());
    EXPECT_EQ(row->PresetLabel->text(), "1280 x 720");
    Leave();
    EXPECT_EQ(row->PresetLabel->text(), "1600 x 900") << "leaving shows the model's preset";
}

TEST_F(ResolutionRowTest, ARowLeftWhileItsDialogIsOpenListensOnceWhenFocusedAgain) {
    Focus(row);
    Press(1.0f);
    Submit();
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    Leave();
    Dialog()->OnSecondButton();
    EXPECT_EQ(Preset(), 1);
    Press(1.0f);
    EXPECT_EQ(row->CandidatePreset, 10) << "a row that is left does not step";

    Focus(row);
    // From the committed 1, one step gives 10. A row registered twice would take two steps and end
    // at 1280 x 720; one that kept its old candidate would end there too.
    Press(1.0f);
    EXPECT_EQ(row->CandidatePreset, 10) << "one step per press";
    Submit();
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    Dialog()->OnFirstButton();
    EXPECT_EQ(row->CommittedPreset, 10);
}

TEST_F(ResolutionRowTest, ARowTornDownAfterTheModelMakesNoNewModel) {
    Focus(row);
    Press(1.0f);
    ASSERT_TRUE(row->Dirty);
    // The model goes first, with a change still pending, so the row's teardown runs with no model
    // to reach. Asking for one through an accessor that creates on demand would make HasInstance
    // true.
    engine::Object::DestroyImmediate(Model()->gameObject().get());
    engine::Object::DestroyImmediate(row->gameObject().get());
    EXPECT_FALSE(orvane::SystemSettingsModel::HasInstance());
}

}  // namespace resolution_row_test
