// The game's one message box, made from its bundled prefab: buttons by their labels, the first
// visible one selected (through the focus anchor when there is one), the guard of the opening
// frame, closing, localized texts and the text provider.
#include "ui/menu/system/ModalMessageDialog.h"

#include "presentation/focus/SelectableNavigation.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "localization/LocalizationSettings.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using orvane::ModalMessageDialog;

// Fixture that makes the bundled content and the text tables ready but opens no dialog, so each
// test decides when the dialog is first made. The tests read the dialog's public fields to check
// what a player would see.
class ModalMessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content path is set before Addressables starts, and both starts are waited for, so a
        // test can open the dialog and read its texts without stepping frames first.
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        orvane::SelectableNavigation::Instance()->SetIsActive(true);
    }
    // Null until the first Open(), so a test may follow it only after opening. Close() keeps the
    // instance, which can still be read and reused afterwards.
    static Ref<ModalMessageDialog> Dialog() { return ModalMessageDialog::Instance(); }
    static bool Shown(const Ref<ui::Button>& button) { return button->gameObject()->activeSelf(); }
    Ref<GameObject> Selected() const { return events_->currentSelectedGameObject(); }

    // Made while the fixture is constructed, before SetUp() runs, so an event system exists by the
    // time a dialog selects a button.
    ui::EventSystem* events_ = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>().get();
};

TEST_F(ModalMessageDialogTest, NeverOpenedItIsNotOpenAndCloseDoesNothing) {
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_FALSE(ModalMessageDialog::Close());
    // Neither the query nor the close may create the dialog as a side effect; the instance is
    // still null after both.
    EXPECT_FALSE(Dialog());
}

TEST_F(ModalMessageDialogTest, OneLabelShowsOneButtonAndTheOpeningFramePressesNothing) {
    int pressed = 0;
    // The two actions add different amounts so the total tells which one ran: 1 means just the
    // first, 100 just the second and 101 both.
    ModalMessageDialog::Open("Saved.", "OK", [&] { ++pressed; }, "", [&] { pressed += 100; });
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    EXPECT_EQ(Dialog()->Message->text(), "Saved.");
    EXPECT_TRUE(Shown(Dialog()->FirstButton));
    EXPECT_FALSE(Shown(Dialog()->SecondButton));
    EXPECT_EQ(Dialog()->FirstLabel->text(), "OK");
    EXPECT_EQ(Selected(), Dialog()->FirstButton->gameObject());
    EXPECT_TRUE(Dialog()->Indicator->gameObject()->activeSelf());
    EXPECT_EQ(Dialog()->Indicator->localPosition(), Dialog()->FirstButton->transform()->localPosition());
    Dialog()->OnFirstButton();  // the press that opened it, in the same frame
    EXPECT_EQ(pressed, 0);
    // Ends the opening frame, after which the guard lets presses through. Submit() then goes to
    // the selected object, the first button.
    Player::Step();
    events_->Submit();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(ModalMessageDialog::IsOpen()) << "a button never closes the dialog by itself";
}

// With no button to select, the selection stays empty and the indicator is hidden. Close() returns
// true here because there was an open dialog to close.
TEST_F(ModalMessageDialogTest, WithoutLabelsNoButtonShowsAndOnlyCloseEndsIt) {
    ModalMessageDialog::Open("Please wait.", "", nullptr, "", nullptr);
    EXPECT_FALSE(Shown(Dialog()->FirstButton));
    EXPECT_FALSE(Shown(Dialog()->SecondButton));
    EXPECT_FALSE(Selected());
    EXPECT_FALSE(Dialog()->Indicator->gameObject()->activeSelf());
    Player::Step();
    EXPECT_TRUE(ModalMessageDialog::IsOpen());
    EXPECT_TRUE(ModalMessageDialog::Close());
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
}

TEST_F(ModalMessageDialogTest, CloseClearsTheActionsSoALateClickRunsNothing) {
    int pressed = 0;
    ModalMessageDialog::Open("Quit?", "Yes", [&] { ++pressed; }, "No", [&] { ++pressed; });
    // Gets past the guard of the opening frame. Without this step the guard alone could explain
    // why the clicks below run nothing.
    Player::Step();
    ModalMessageDialog::Close();
    // Both handlers must cope with an empty action, since Close() has just cleared them.
    Dialog()->OnFirstButton();
    Dialog()->OnSecondButton();
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(Dialog()->FirstAction);
    // Opened again: the new texts and actions replace the old ones.
    ModalMessageDialog::Open("Again?", "Sure", [&] { pressed = 7; }, "", nullptr);
    // The second opening starts the guard anew, so it needs its own step before a press counts.
    Player::Step();
    Dialog()->OnFirstButton();
    // The new action assigns 7, while the old one would have counted pressed up to 1, so the value
    // shows which of them ran.
    EXPECT_EQ(pressed, 7);
    EXPECT_FALSE(Shown(Dialog()->SecondButton));
}

TEST_F(ModalMessageDialogTest, LocalizedTextsAreTheTableEntriesAndAMissingOneIsEmpty) {
    // Each text is a key followed by its table. The second button has an action but no text to
    // show, which proves that the label decides whether a button is visible, not the action.
    ModalMessageDialog::OpenLocalized("ConfirmLanguage", "Common", "Yes", "Common", [] {}, "NoSuchKey", "Common",
                                      [] {});
    EXPECT_EQ(Dialog()->Message->text(), "Switch the language to English?");
    EXPECT_EQ(Dialog()->FirstLabel->text(), "Yes");
    EXPECT_FALSE(Shown(Dialog()->SecondButton)) << "a missing label hides its button";
    // Opens over the dialog that is still open, with no Close() between, so these texts must
    // replace the earlier ones. The message is taken as it stands, while the labels are still
    // looked up by key and table.
    ModalMessageDialog::OpenWithText("Ready text", "No", "Common", [] {}, "Yes", "", [] {});
    EXPECT_EQ(Dialog()->Message->text(), "Ready text");
    EXPECT_EQ(Dialog()->FirstLabel->text(), "No");
    EXPECT_FALSE(Shown(Dialog()->SecondButton)) << "no table, no text";
    EXPECT_EQ(ModalMessageDialog::Localized("Yes", "NoSuchTable"), "");
}

TEST_F(ModalMessageDialogTest, TheProviderWritesTheMessageEveryFrame) {
    int seconds = 3;
    // The provider reads a local variable by reference, so a changed number appears with the next
    // step. Close() has to drop the provider, or it would outlive the variable it reads.
    ModalMessageDialog::Open("", "Keep", [] {}, "Revert", [] {}, [&] { return std::to_string(seconds) + " s"; });
    Player::Step();
    EXPECT_EQ(Dialog()->Message->text(), "3 s");
    seconds = 2;
    Player::Step();
    EXPECT_EQ(Dialog()->Message->text(), "2 s");
    ModalMessageDialog::Close();
    EXPECT_FALSE(Dialog()->Provider);
}

TEST_F(ModalMessageDialogTest, TheFocusAnchorLeadsToTheFirstVisibleButton) {
    // The anchor is a field of the dialog, so there must be an instance before it can be set.
    ModalMessageDialog::Open("", "", nullptr, "", nullptr);  // made once
    ModalMessageDialog::Close();
    auto anchor = GameObject::Create("Anchor")->AddComponent<ui::Selectable>();
    ui::Navigation explicitNavigation;
    explicitNavigation.mode = ui::Navigation::Mode::Explicit;
    anchor->set_navigation(explicitNavigation);
    Dialog()->FocusAnchor = anchor;
    ModalMessageDialog::Open("Only the second", "", nullptr, "Back", [] {});
    // The first label is empty, so the second button is the first visible one. All four directions
    // must lead there, so that any move from the anchor reaches a button.
    const ui::Navigation& navigation = anchor->navigation();
    for (const auto& target : {navigation.selectOnUp, navigation.selectOnDown, navigation.selectOnLeft,
                               navigation.selectOnRight})
        EXPECT_EQ(target, Dialog()->SecondButton.As<ui::Selectable>());
    EXPECT_EQ(Selected(), Dialog()->SecondButton->gameObject()) << "opening lands on the first visible button";
    ModalMessageDialog::Close();
    // With no visible button the anchor's target is cleared while its mode stays Explicit; a kept
    // target would lead to a hidden button.
    ModalMessageDialog::Open("None", "", nullptr, "", nullptr);
    EXPECT_EQ(anchor->navigation().mode, ui::Navigation::Mode::Explicit);
    EXPECT_FALSE(anchor->navigation().selectOnDown);
}

TEST_F(ModalMessageDialogTest, TheCountdownShowsTheSecondsEachFrameAndANegativeNumberLeavesThePlaceholder) {
    const std::string format = ModalMessageDialog::Localized(std::string(ModalMessageDialog::CountdownKey),
                                                             std::string(ModalMessageDialog::TextTable));
    // Stops the test when the placeholder is missing, because replace() below would throw if it
    // were given npos as a position.
    ASSERT_NE(format.find(ModalMessageDialog::SecondsPlaceholder), std::string::npos);
    std::vector<bool> results;
    int32_t seconds = 15;
    // The number falls by one on each call, so the dialog must ask exactly once per frame and not
    // at all while opening. An extra call at the opening would use up 15 and make the first frame
    // show 14.
    ModalMessageDialog::OpenCountdown([&](bool keep) { results.push_back(keep); }, [&] { return seconds--; });
    EXPECT_EQ(Dialog()->FirstLabel->text(), "Keep");
    EXPECT_EQ(Dialog()->SecondLabel->text(), "Revert");
    std::vector<std::string> shown;
    // Seventeen frames show 15 down to 0 in the first sixteen and ask for -1 in the last. So
    // shown[3] holds 12, and shown[16] holds the text for -1.
    for (int frame = 0; frame < 17; ++frame) {
        Player::Step();
        shown.push_back(Dialog()->Message->text());
    }
    for (int i = 0; i <= 15; ++i) {
        std::string expected = format;
        expected.replace(expected.find(ModalMessageDialog::SecondsPlaceholder),
                         ModalMessageDialog::SecondsPlaceholder.size(), std::to_string(15 - i));
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_EQ(shown[16], format) << "-1 leaves the placeholder";
    // A button leaves the dialog open with its actions in place, so both can be pressed in turn:
    // the first reports true and the second false.
    Dialog()->OnFirstButton();
    Dialog()->OnSecondButton();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(ModalMessageDialogTest, TheNoticeHasOneButtonThatRunsItsAction) {
    int closed = 0;
    ModalMessageDialog::OpenNotice([&] { ++closed; });
    EXPECT_EQ(Dialog()->Message->text(),
              ModalMessageDialog::Localized(std::string(ModalMessageDialog::NoticeKey), "Dialog"));
    // A missing entry is read as an empty text, so the comparison above would also pass if the
    // notice had no entry at all.
    EXPECT_FALSE(Dialog()->Message->text().empty());
    EXPECT_EQ(Dialog()->FirstLabel->text(), "OK");
    EXPECT_FALSE(Shown(Dialog()->SecondButton));
    Player::Step();
    events_->Submit();
    EXPECT_EQ(closed, 1);
    // The form with a number opens the same dialog; the number is not used.
    ModalMessageDialog::Open("Numbered", "OK", nullptr, "", nullptr, {}, 42);
    EXPECT_EQ(Dialog()->Message->text(), "Numbered");
}

}  // namespace
