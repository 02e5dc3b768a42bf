// The yes-no panel over a small menu stepped by frame: answers through the buttons, opened twice,
// cancelled by the cancel input, the menu's cancel input given back however the panel closes, and
// a panel without a menu behind it.
#include "ui/menu/save/YesNoPanel.h"

#include "presentation/assets/AssetManager.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "src/ui/menu/OptionsFixture.h"

#include "ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

namespace yes_no_panel_test {

using namespace optionstest;
using orvane::AssetManager;
using orvane::MenuCloseListener;
using orvane::YesNoPanel;

class YesNoPanelTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        menu = GameObject::Create("Menu");
        listener = menu->AddComponent<MenuCloseListener>();
        listener->MenuObject = menu;
        auto object = GameObject::Create("YesNo");
        object->SetActive(false);
        panel = object->AddComponent<YesNoPanel>();
        panel->YesButton = GameObject::Create("Yes")->AddComponent<ui::Button>();
        panel->NoButton = GameObject::Create("No")->AddComponent<ui::Button>();
        panel->CloseListener = listener;
        Player::Step();
        sound::SoundManager::ClearRecorded();
    }
    void Show() {
        panel->gameObject()->SetActive(true);
        panel->Open([this](bool answer) { answers.push_back(answer); });
        Player::Step();
    }
    void Cancel() {
        pad->buttonEast().Press();
        Player::Step();
        pad->buttonEast().Release();
        Player::Step();
    }
    static int CancelSounds() { return Plays(AssetManager::Instance()->GetAssetSlot05()->GetName()); }

    Ref<GameObject> menu;
    Ref<MenuCloseListener> listener;
    Ref<YesNoPanel> panel;
    std::vector<bool> answers;
};

TEST_F(YesNoPanelTest, OpenedTwiceEachButtonAnswersOnceAndCancelClosesThePanel) {
    Show();
    EXPECT_FALSE(listener->CloseFlag());  // the panel holds the menu's cancel input
    panel->gameObject()->SetActive(false);
    Show();
    panel->Open([this](bool answer) { answers.push_back(!answer); });  // the later callback replaces the first
    panel->Open([this](bool answer) { answers.push_back(answer); });
    EXPECT_EQ(panel->YesButton->onClick().runtimeListenerCount(), 1);
    EXPECT_EQ(panel->NoButton->onClick().runtimeListenerCount(), 1);
    panel->YesButton->onClick().Invoke();
    panel->NoButton->onClick().Invoke();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(panel->gameObject()->activeSelf());  // the buttons leave closing to the owner

    // The cancel input answers no once (one handler after two enables), hides the panel and gives
    // the cancel input back; the menu itself stays open.
    answers.clear();
    Cancel();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(listener->CloseFlag());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(CancelSounds(), 1);
    // Closed, the panel no longer hears the cancel input: the menu does.
    Cancel();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(YesNoPanelTest, AnOwnerClosingThePanelAfterAnAnswerGivesTheCancelInputBack) {
    Show();
    panel->Open([this](bool answer) {
        answers.push_back(answer);
        panel->gameObject()->SetActive(false);
    });
    panel->YesButton->onClick().Invoke();
    EXPECT_TRUE(listener->CloseFlag());
    EXPECT_FALSE(panel->HoldsCancel());
    Cancel();
    EXPECT_EQ(answers, (std::vector<bool>{true}));  // not reported again as a no
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(YesNoPanelTest, WithoutAMenuBehindItThePanelOnlyReportsNo) {
    panel->CloseListener = Ref<MenuCloseListener>();
    Show();
    EXPECT_TRUE(listener->CloseFlag());
    EXPECT_FALSE(panel->Cancel());
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(CancelSounds(), 0);
}

}  // namespace yes_no_panel_test
