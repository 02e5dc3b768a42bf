// The difficulty row: stepping through the four levels from the easiest, the descriptions, the
// question that lowers the level, and the title screen, a running battle and a saved level that is
// none of the four.
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/options/OptionRowChoice.h"

#include "boot/scenes/SceneDirector.h"
#include "flow/battle/BattleContext.h"
#include "foundation/state/GameState.h"
#include "presentation/records/ModeLevelSettings.h"

#include "src/ui/menu/OptionsFixture.h"

#include "engine/core/SceneManager.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace difficulty_row_test {

using namespace optionstest;
using orvane::GameState;
using orvane::ModalMessageDialog;
using orvane::OptionRowChoice;

// Fixture for a row that uses two numberings. GameState::LocaleIndex stores the level as 0 normal,
// 1 easy, 2 hard, 3 expert, while SelectedPosition counts from the easiest: 0 easy, 1 normal, 2
// hard, 3 expert. Only the first two differ, so mixing the numberings up goes unnoticed on hard
// and expert.
class DifficultyRowTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        row = MakeRow<OptionRowChoice>("Difficulty");
        const auto text = [](const char* name) { return GameObject::Create(name)->AddComponent<ui::TMP_Text>(); };
        const auto look = [](const char* name) { return GameObject::Create(name)->AddComponent<ui::Image>(); };
        row->LabelA = text("LabelA");
        row->LabelB = text("LabelB");
        row->Description = text("Description");
        row->ConfirmableLook = look("Confirmable");
        row->CurrentLook = look("Current");
        row->InactiveLook = look("Inactive");
        row->TitleLook = look("TitleLook");
        row->TitleDisabled = look("TitleOff");
        row->TitleDisabledList = {look("TitleOffA"), look("TitleOffB")};
        // Switched off here so that the title screen test can see the row turn it on.
        row->TitleLook->set_enabled(false);
        row->ActiveObject = GameObject::Create("Active");
        row->MarkerObject = GameObject::Create("Marker");
        row->Cursor = GameObject::Create("Cursor")->AddComponent<orvane::MenuCursorBase>();
        row->CloseGuard = GameObject::Create("Menu")->AddComponent<orvane::MenuCloseListener>();
    }

    // Looks the text up in the row's own table, so the expectations follow the table's wording
    // instead of repeating it.
    static std::string Text(std::string_view key) {
        return ModalMessageDialog::Localized(std::string(key), std::string(OptionRowChoice::TextTable));
    }
    // True only when the whole look is consistent: LabelA and the marker go with an easier level
    // that can be confirmed. It is not the plain opposite of ShowsCurrent; a half-switched row
    // fails both.
    bool Confirmable() const {
        return row->ConfirmableLook->enabled() && !row->CurrentLook->enabled() && row->LabelA->enabled() &&
               !row->LabelB->enabled() && row->MarkerObject->activeSelf();
    }
    // The look for a level that cannot be confirmed, whether it is the current one or a harder
    // one. The text is then in LabelB, so tests must read that label instead of LabelA.
    bool ShowsCurrent() const {
        return !row->ConfirmableLook->enabled() && row->CurrentLook->enabled() && row->LabelB->enabled() &&
               !row->LabelA->enabled() && !row->MarkerObject->activeSelf();
    }

    Ref<OptionRowChoice> row;
};

// The description keys follow different numberings. "DifficultyNote" ends in the stored level, so
// easy is Note1, while "DifficultyEasier" ends in the selected position, so easy is Easier0. From
// expert, two steps left go from position 3 to 1, which is normal and reads Easier1.
TEST_F(DifficultyRowTest, OnlyAnEasierLevelCanBeConfirmed) {
    const std::string refusal = Text(OptionRowChoice::RefusalKey);
    // An empty refusal text would let the description checks for the harder levels pass on a blank
    // label.
    ASSERT_FALSE(refusal.empty());
    const struct {
        int level;
        std::vector<float> presses;
        int selected;
        std::string description;
        const char* label;
        bool asks;
    } cases[] = {
        {1, {-1.0f}, 0, Text("DifficultyNote1"), "Easy", false},   // the easiest level: nothing lower
        {0, {-1.0f}, 0, Text("DifficultyEasier0"), "Easy", true},  // normal: easy can be chosen
        {0, {1.0f}, 2, refusal, "Hard", false},                    // harder levels are shown only
        {0, {1.0f, 1.0f, 1.0f}, 3, refusal, "Expert", false},      // no wrap past the hardest
        {3, {-1.0f, -1.0f}, 1, Text("DifficultyEasier1"), "Normal", true},
        {3, {-1.0f, -1.0f, -1.0f, -1.0f}, 0, Text("DifficultyEasier0"), "Easy", true},
        {2, {-1.0f, 1.0f}, 2, Text("DifficultyNote2"), "Hard", false},  // back on the current level
        {2, {0.0f}, 2, Text("DifficultyNote2"), "Hard", false},
    };
    for (const auto& c : cases) {
        // The level is set before the row takes the focus, since the presses count from the
        // position of that level.
        GameState::LocaleIndex = c.level;
        Focus(row);
        // A step of 0 is sent as a purely vertical press (0, 1), which must leave the selection
        // where it is.
        for (const float x : c.presses) Press(x, x == 0.0f ? 1.0f : 0.0f);
        const std::string name = std::to_string(c.level) + " after " + std::to_string(c.presses.size());
        EXPECT_EQ(row->SelectedPosition, c.selected) << name;
        EXPECT_EQ(row->Description->text(), c.description) << name;
        EXPECT_EQ(c.asks ? Confirmable() : ShowsCurrent(), true) << name;
        EXPECT_EQ((c.asks ? row->LabelA : row->LabelB)->text(), c.label) << name;
        Submit();
        EXPECT_EQ(ModalMessageDialog::IsOpen(), c.asks) << name;
        // Declining closes the dialog and keeps the stored level, so the next case starts without
        // an open question.
        if (c.asks) Dialog()->OnSecondButton();
        EXPECT_EQ(GameState::LocaleIndex, c.level) << name;
        Leave();
        EXPECT_TRUE(row->InactiveLook->enabled());
        EXPECT_TRUE(row->MarkerObject->activeSelf());
        EXPECT_FALSE(row->ActiveObject->activeSelf());
        // Leaving drops an unconfirmed selection. With level 0 and easy selected, LabelA goes back
        // to the label of level 0.
        EXPECT_EQ(row->LabelA->text(), orvane::ModeLevelSettings::GetLabel(c.level)) << "inactive: the current level";
    }
}

// Follows one row through both answers in order: the second Submit relies on the selection that
// the declined question left in place.
TEST_F(DifficultyRowTest, YesLowersTheLevelAtOnceAndNoKeepsTheSelection) {
    GameState::LocaleIndex = 0;
    Focus(row);
    EXPECT_TRUE(row->ActiveObject->activeSelf());
    Press(-1.0f);
    Submit();
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    // The arrow line names the current level first and the selected one second: stored level 0 is
    // normal and position 0 is easy.
    EXPECT_EQ(Message(), Text("DifficultyHeading") + "\n" + Text("DifficultyQuestion") + "\nNormal \u2192 Easy\n(" +
                             Text("DifficultyRefusal") + ")");
    EXPECT_EQ(Dialog()->FirstLabel->text(), "Yes");
    EXPECT_EQ(Dialog()->SecondLabel->text(), "No");
    // While the question is open the cursor is locked, does not reselect, and the menu's close
    // flag is off. The three change together and must all be restored after the answer, or the
    // menu stays blocked.
    EXPECT_TRUE(row->Cursor->Locked() && !row->Cursor->Reselect() && !row->CloseGuard->CloseFlag());
    Press(1.0f);
    EXPECT_EQ(row->SelectedPosition, 0) << "no stepping while asking";

    Dialog()->OnSecondButton();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_TRUE(!row->Cursor->Locked() && row->Cursor->Reselect() && row->CloseGuard->CloseFlag());
    EXPECT_EQ(GameState::LocaleIndex, 0);
    EXPECT_TRUE(Confirmable()) << "declined: the easier level stays selected";

    // No new step is needed, because declining left position 0 selected.
    Submit();
    Dialog()->OnFirstButton();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    // The position confirmed was 0, but the value stored is 1, the level number of easy.
    EXPECT_EQ(GameState::LocaleIndex, 1);
    EXPECT_EQ(orvane::ModeLevelSettings::GetPreset(), engine::Vector3(1.0f, 0.5f, 0.5f)) << "the easy parameter set";
    // The confirmed level is now the current one, so the row changes its look and label without
    // losing the focus.
    EXPECT_TRUE(ShowsCurrent());
    EXPECT_EQ(row->LabelB->text(), "Easy");
    // Position 0 is the lower end, so this press changes nothing and Submit finds the current
    // level selected.
    Press(-1.0f);
    Submit();
    EXPECT_FALSE(ModalMessageDialog::IsOpen()) << "nothing is easier now";
}

// Both blocks leave the row focusable and showing the current level; only stepping is refused.
TEST_F(DifficultyRowTest, OnTheTitleScreenAndInBattleLeftAndRightDoNothing) {
    GameState::LocaleIndex = 2;
    auto battle = GameObject::Create("Battle")->AddComponent<orvane::BattleContext>();
    Player::Step();
    battle->Busy.SetValue(true);
    Focus(row);
    row->Description->set_text("");
    Press(-1.0f);
    EXPECT_EQ(row->SelectedPosition, 2) << "a battle runs";
    // The battle ends without the row being focused again, and the next press works, so the
    // condition is checked at the press and not just on focus.
    battle->Busy.SetValue(false);
    Press(-1.0f);
    EXPECT_EQ(row->SelectedPosition, 1);
    Leave();

    // (A test before in the same process may have made the scene already.)
    const engine::Scene title = engine::SceneManager::GetSceneByName("Title");
    engine::SceneManager::SetActiveScene(title.IsValid() ? title : engine::SceneManager::CreateScene("Title"));
    orvane::SceneDirector::Instance()->Initialize();  // the director records the active scene
    Focus(row);
    EXPECT_TRUE(row->TitleLook->enabled());
    EXPECT_FALSE(row->TitleDisabled->enabled());
    for (const auto& behaviour : row->TitleDisabledList) EXPECT_FALSE(behaviour->enabled());
    // Cleared after Focus, so the check below covers what the press writes and not what focusing
    // wrote.
    row->Description->set_text("");
    Press(-1.0f);
    // Focusing again went back to the stored level 2; position 1 from the battle part was not
    // confirmed and is gone.
    EXPECT_EQ(row->SelectedPosition, 2);
    EXPECT_EQ(row->Description->text(), "") << "no description on the title screen";
}

// Covers a value below the range, the first one past it and one far beyond. Position -1 stands for
// no selection, and the stored value must survive untouched instead of being forced into the
// range.
TEST_F(DifficultyRowTest, ASavedLevelOutsideTheFourShowsNoLabelAndOffersNothing) {
    for (const int level : {-1, 4, 1000}) {
        GameState::LocaleIndex = level;
        row->Description->set_text("");
        Focus(row);
        EXPECT_EQ(row->SelectedPosition, -1);
        EXPECT_EQ(row->Description->text(), "");
        // The steps to the right matter most: plain arithmetic would take -1 to 0 and offer easy.
        // Submitting after every press catches a question that opens on the way.
        for (const float x : {-1.0f, 1.0f, 1.0f}) {
            Press(x);
            Submit();
            EXPECT_FALSE(ModalMessageDialog::IsOpen()) << level;
        }
        EXPECT_EQ(GameState::LocaleIndex, level);
        Leave();
        // Without a known level the inactive row has no label to return to, so both labels must be
        // empty and not show the text of another level.
        EXPECT_EQ(row->LabelA->text(), "");
        EXPECT_EQ(row->LabelB->text(), "");
    }
}

}  // namespace difficulty_row_test
