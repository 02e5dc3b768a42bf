// The tab cursor over four tabs with a panel each: the first panel at tab level when it binds,
// moving between tabs, the current tab selected again, entering a panel and leaving it.
#include "ui/menu/cursors/TabbedPanelCursor.h"

#include "presentation/assets/AssetManager.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "src/ui/menu/OptionsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabbed_panel_cursor_test {

using namespace optionstest;
using orvane::MenuCursorBase;
using orvane::TabbedPanelCursor;

// Counts how often its object was shown.
class ShowCounter : public engine::MonoBehaviour {
public:
    // OnEnable runs on each activation, so a panel hidden and shown again counts twice, while a
    // tab selection that leaves an already active panel alone adds nothing.
    int shown = 0;
    void OnEnable() override { ++shown; }
};

// Wires one cursor to four tab buttons and four panels held in parallel lists: the tab at index i
// belongs to the panel at index i, so both must be filled in the same order.
class TabbedPanelCursorTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        auto menu = GameObject::Create("Menu");
        listener = menu->AddComponent<orvane::MenuCloseListener>();
        listener->MenuObject = menu;
        tabsObject = GameObject::Create("Tabs");
        // Kept inactive until the lists, the default item and the listener are set, so that the
        // cursor is first enabled with complete data.
        tabsObject->SetActive(false);
        cursor = tabsObject->AddComponent<TabbedPanelCursor>();
        for (int n = 1; n <= 4; ++n) {
            tabs.push_back(MakeButton("Tab" + std::to_string(n)));
            cursor->TabButtons.push_back(tabs.back()->gameObject());
            auto panel = GameObject::Create("Panel" + std::to_string(n));
            // Hidden before the counter is attached, so the counter starts at 0 and the first real
            // show makes it 1.
            panel->SetActive(false);
            panel->AddComponent<MenuCursorBase>();
            panel->AddComponent<ShowCounter>();
            cursor->Panels.push_back(panel);
        }
        cursor->DefaultItem = cursor->TabButtons[0];
        cursor->TabLevelObject = GameObject::Create("TabLevel");
        cursor->TabLevelObject->SetActive(false);
        cursor->CloseListener = listener;
        tabsObject->SetActive(true);
        // One frame lets the cursor bind to its default tab; the sounds recorded up to here are
        // then dropped, so each test counts only its own.
        Player::Step();
        sound::SoundManager::ClearRecorded();
    }
    // Takes the number used in the object names, from 1 to 4, and subtracts one for the list:
    // PanelOf(3) reads Panels[2]. The range is not checked.
    const Ref<GameObject>& PanelOf(int n) const { return cursor->Panels[static_cast<size_t>(n - 1)]; }
    Ref<MenuCursorBase> PanelCursor(int n) const { return PanelOf(n)->GetComponent<MenuCursorBase>(); }
    int TimesShown(int n) const { return PanelOf(n)->GetComponent<ShowCounter>()->shown; }
    // Takes a pointer to one of the asset getters, calls it on the shared AssetManager and counts
    // the plays recorded under that sound's name.
    static int Sounds(orvane::AssetManager::SoundRef (orvane::AssetManager::*slot)() const) {
        return Plays(((*orvane::AssetManager::Instance()).*slot)()->GetName());
    }

    Ref<orvane::MenuCloseListener> listener;
    Ref<GameObject> tabsObject;
    Ref<TabbedPanelCursor> cursor;
    std::vector<Ref<CursorTargetHighlight>> tabs;
};

TEST_F(TabbedPanelCursorTest, MovingToATabShowsItsPanelAndTheCurrentTabChangesNothing) {
    EXPECT_EQ(cursor->Current(), cursor->TabButtons[0]);
    EXPECT_EQ(cursor->CurrentPanel, PanelOf(1));
    EXPECT_TRUE(PanelOf(1)->activeSelf());
    EXPECT_FALSE(PanelCursor(1)->enabled()) << "the panel's cursor waits at tab level";
    EXPECT_TRUE(cursor->TabLevelObject->activeSelf());

    cursor->Select(cursor->TabButtons[1]);
    EXPECT_FALSE(PanelOf(1)->activeSelf());
    EXPECT_TRUE(PanelOf(2)->activeSelf());
    EXPECT_EQ(TimesShown(2), 1);
    // Selecting the current tab again must not toggle its panel. The active flag alone could not
    // tell a hide and show from no change, hence the counter.
    cursor->Select(cursor->TabButtons[1]);
    EXPECT_TRUE(PanelOf(2)->activeSelf());
    EXPECT_EQ(TimesShown(2), 1) << "not hidden and shown again";
    // An object that is no tab button yields the current panel, here panel 2, rather than null.
    EXPECT_EQ(cursor->PanelFor(GameObject::Create("Elsewhere")), PanelOf(2));
}

TEST_F(TabbedPanelCursorTest, EnteringAPanelHandsItTheInputAndLeavingTakesItBack) {
    // Called while tab 1 is current, so this one call has to switch to tab 3 and also enter its
    // panel.
    cursor->EnterPanel(cursor->TabButtons[2]);
    EXPECT_EQ(cursor->Current(), cursor->TabButtons[2]);
    EXPECT_TRUE(PanelOf(3)->activeSelf());
    EXPECT_FALSE(PanelOf(1)->activeSelf());
    EXPECT_TRUE(PanelCursor(3)->enabled());
    EXPECT_TRUE(cursor->Locked());
    EXPECT_FALSE(cursor->TabLevelObject->activeSelf());
    EXPECT_FALSE(listener->CloseFlag());
    EXPECT_EQ(Sounds(&orvane::AssetManager::GetAssetSlot07), 1);
    EXPECT_EQ(Sounds(&orvane::AssetManager::GetAssetSlot06), 0) << "the tab is selected silently";

    cursor->LeavePanel();
    EXPECT_FALSE(PanelCursor(3)->enabled());
    EXPECT_FALSE(cursor->Locked());
    EXPECT_TRUE(cursor->TabLevelObject->activeSelf());
    EXPECT_TRUE(listener->CloseFlag());
    // Leaving only returns the input to the tabs; tab 3 is still current, so its panel stays
    // visible.
    EXPECT_TRUE(PanelOf(3)->activeSelf());

    tabsObject->SetActive(false);
    EXPECT_FALSE(PanelOf(3)->activeSelf()) << "disabling hides the current panel";
}

}  // namespace tabbed_panel_cursor_test
