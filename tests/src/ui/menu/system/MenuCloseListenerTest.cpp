// The menu close listener on a small menu stepped by frame: closing in the title, the field and
// during an event; a cleared close flag; the tabbed and paged variants taking the input back from
// their inner panel; and the event log toggle over the event player's log panel.
#include "ui/menu/system/EventLogToggle.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "ui/menu/system/PagedMenuCloseListener.h"
#include "ui/menu/system/TabbedMenuCloseListener.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/time/WorldPauseController.h"
#include "presentation/widgets/BacklogRowList.h"
#include "presentation/widgets/ClonedListView.h"
#include "ui/menu/cursors/TabbedPanelCursor.h"
#include "ui/menu/system/AnimatedTogglePanel.h"
#include "presentation/focus/MenuCursorBase.h"

#include "src/ui/menu/OptionsFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/serialization/PrefabFile.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menu_close_listener_test {

using namespace optionstest;
using orvane::AssetManager;
using orvane::EventScriptPlayer;
using orvane::GlobalGameState;
using orvane::InputHub;
using orvane::InputLock;
using orvane::MenuCloseListener;

// Fixture that puts the game in the state an open menu leaves behind: the Ui lock held and the
// world paused, so that a close has something to undo. The menu object stays inactive until
// Open(), which lets a test add components and set their fields first.
class MenuCloseListenerTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        EnterScene("Forest");
        InputHub::AddLock(InputLock::Ui);
        // Called for its effect, since the result is dropped. The next line and Paused() both use
        // WorldPause() without a null check and rely on this having run.
        GlobalGameState::GetWorldPause();
        GlobalGameState::WorldPause()->Pause();
        menu = GameObject::Create("Menu");
        menu->SetActive(false);
        sound::SoundManager::ClearRecorded();
    }
    static void EnterScene(const std::string& name) {
        // Looks the scene up before creating it, because a scene can still be there from an
        // earlier test or loop round. A name that is not found gives an invalid scene, and then a
        // new one is made.
        engine::Scene scene = engine::SceneManager::GetSceneByName(name);
        engine::SceneManager::SetActiveScene(scene.IsValid() ? scene : engine::SceneManager::CreateScene(name));
    }
    template <class T>
    Ref<T> Listen() {
        // The menu has to be inactive when this is called, so that MenuObject is set before the
        // listener first runs in an active object.
        auto listener = menu->AddComponent<T>();
        listener->MenuObject = menu;
        return listener;
    }
    void Open() {
        menu->SetActive(true);
        // Lets one frame pass with the menu active, so that a button pressed afterwards is not
        // pressed in the opening frame.
        Player::Step();
    }
    void Tap(inputsys::ButtonControl& button) {
        // Press and release get a frame each. Without the second step, a following Tap of the same
        // button would not be seen as a new press.
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }
    static bool Paused() { return !GlobalGameState::WorldPause()->IsRunning(); }
    // Takes the getter of an asset slot and counts the recorded plays by that sound's name. The
    // count runs since the last ClearRecorded(), so a test that does not clear in between counts
    // from SetUp.
    static int Sounds(AssetManager::SoundRef (AssetManager::*slot)() const) {
        return Plays(((*AssetManager::Instance()).*slot)()->GetName());
    }

    Ref<GameObject> menu;
};

// Calls Close() directly and checks its two side effects separately. In the title scene neither
// happens, in the field both do, and during an event the world resumes but the Ui lock stays.
TEST_F(MenuCloseListenerTest, ClosingResumesTheWorldAndFreesTheInputOnlyWhereItShould) {
    struct Case {
        const char* scene;
        bool event;
        bool resumed, lockRemoved;
    };
    for (const Case& c : {Case{"Title", false, false, false}, Case{"Forest", false, true, true},
                          Case{"Forest", true, true, false}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.event ? " during an event" : ""));
        // Scene, event state, lock and pause are all set again in each round, because the round
        // before may have removed the lock and resumed the world.
        EnterScene(c.scene);
        EventScriptPlayer::Instance()->SetPlaying(c.event);
        InputHub::AddLock(InputLock::Ui);
        GlobalGameState::WorldPause()->Pause();
        auto listener = Listen<MenuCloseListener>();
        Open();
        ASSERT_TRUE(listener->CloseFlag());
        // Clears whatever the opening played, so the count of 1 below belongs to this round's
        // Close() alone.
        sound::SoundManager::ClearRecorded();

        listener->Close();
        EXPECT_FALSE(menu->activeSelf());
        EXPECT_EQ(!Paused(), c.resumed);
        EXPECT_EQ(!InputHub::HasLock(InputLock::Ui), c.lockRemoved);
        EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot10), 1);
        // The menu object is shared by the rounds. A listener left on it would wake up with the
        // next round's listener and act on the same menu.
        engine::Object::DestroyImmediate(listener.get());
    }
}

TEST_F(MenuCloseListenerTest, CancelAndTheMenuButtonCloseOnlyWhileTheFlagIsSet) {
    auto listener = Listen<MenuCloseListener>();
    Open();
    listener->SetCloseFlag(false);  // an inner list holds the input
    Tap(pad->buttonEast());
    Tap(pad->startButton());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_TRUE(Paused());

    // While the modal dialog is open nothing closes either.
    listener->SetCloseFlag(true);
    orvane::ModalMessageDialog::Open("Sure?", "Yes", [] {}, "No", [] {});
    ASSERT_TRUE(orvane::ModalMessageDialog::IsOpen());
    // Close() is called directly here, with the flag set, so the refusal must come from Close()
    // itself and not just from the code that reads the buttons.
    listener->Close();
    EXPECT_TRUE(menu->activeSelf());
    orvane::ModalMessageDialog::Close();

    // The flag has been set since before the dialog opened, so with the dialog gone the same
    // button that did nothing above now closes the menu.
    Tap(pad->startButton());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(Paused());

    // Armed again when it opens; the cancel input closes it as well.
    InputHub::AddLock(InputLock::Ui);
    Open();
    EXPECT_TRUE(listener->CloseFlag());
    Tap(pad->buttonEast());
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(MenuCloseListenerTest, TheTabbedVariantTakesTheInputBackBeforeItCloses) {
    auto listener = Listen<orvane::TabbedMenuCloseListener>();
    auto tabs = GameObject::Create("Tabs");
    // Inactive while it is wired: the cursor and the listener refer to each other, and both links
    // and the panel must be in place before the cursor starts.
    tabs->SetActive(false);
    auto cursor = tabs->AddComponent<orvane::TabbedPanelCursor>();
    cursor->CloseListener = listener;
    cursor->TabLevelObject = GameObject::Create("TabLevel");
    cursor->CurrentPanel = GameObject::Create("Panel");
    auto panelCursor = cursor->CurrentPanel->AddComponent<orvane::MenuCursorBase>();
    listener->Cursor = cursor;
    tabs->SetActive(true);
    Open();

    // Inside the panel: the tab cursor locked, the tab level hidden, the close flag clear.
    auto enterPanel = [&] {
        // Sets the inner state by hand, the same way for both returns below. The checks after a
        // return look for the lock, the tab level and the panel cursor to be reversed.
        cursor->SetLocked(true);
        cursor->TabLevelObject->SetActive(false);
        listener->SetCloseFlag(false);
        panelCursor->set_enabled(true);
    };
    enterPanel();
    Tap(pad->startButton());
    EXPECT_TRUE(cursor->Locked()) << "the menu button is ignored while the flag is clear";

    // Now only the flag differs from the ignored press above; the tab cursor is still locked and
    // the tab level still hidden.
    listener->SetCloseFlag(true);
    Tap(pad->startButton());
    EXPECT_TRUE(menu->activeSelf()) << "the menu button does not close";
    EXPECT_FALSE(cursor->Locked());
    EXPECT_TRUE(cursor->TabLevelObject->activeSelf());
    EXPECT_FALSE(panelCursor->enabled());
    // Going back to the tab level has its own sound, slot 05. Slot 10 is the closing sound, and
    // its count of 1 at the end of the test shows that this press did not play it.
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot05), 1);

    enterPanel();
    listener->SetCloseFlag(true);
    // Cancel goes further than the menu button: a single press gives the input back to the tabs
    // and also closes the menu.
    Tap(pad->buttonEast());
    EXPECT_FALSE(cursor->Locked());
    EXPECT_TRUE(cursor->TabLevelObject->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot10), 1);
}

TEST_F(MenuCloseListenerTest, ThePagedVariantReturnsToPageLevelBeforeItCloses) {
    auto listener = Listen<orvane::PagedMenuCloseListener>();
    auto panel = GameObject::Create("Pages")->AddComponent<orvane::AnimatedTogglePanel>();
    panel->OverlayObject = GameObject::Create("Overlay");
    panel->CloseListener = listener;
    orvane::MenuPageEntry page;
    page.Body = GameObject::Create("Body");
    auto bodyCursor = page.Body->AddComponent<orvane::MenuCursorBase>();
    auto sub = GameObject::Create("SubItem");
    auto subCursor = sub->AddComponent<orvane::MenuCursorBase>();
    page.SubItems = {sub};
    page.Behaviours = {GameObject::Create("Hint")->AddComponent<ui::Image>()};
    // The entry is copied into the list, but its references still name the same objects. That is
    // why the checks below can read the panel's changes through the local page.
    panel->Pages = {page};
    listener->Panel = panel;
    Open();

    // Inside the sub-item.
    bodyCursor->SetLocked(true);
    page.Behaviours[0]->set_enabled(false);
    panel->OverlayObject->SetActive(false);
    Tap(pad->startButton());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(bodyCursor->Locked());
    EXPECT_TRUE(bodyCursor->Reselect());
    EXPECT_FALSE(subCursor->enabled());
    EXPECT_TRUE(page.Behaviours[0]->enabled());
    EXPECT_TRUE(panel->OverlayObject->activeSelf());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot05), 1);

    // The body cursor is unlocked by now, so this press finds the menu at page level and closes
    // it.
    Tap(pad->buttonEast());
    EXPECT_FALSE(menu->activeSelf());

    // A page number outside the list is reported and changes nothing else.
    panel->PageNumber = 3;
    // Drops earlier messages so that the check can be met only by the error from FocusPage(). The
    // list holds a single page, so number 3 lies past its end.
    engine::Debug::ClearCaptured();
    panel->FocusPage();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "AnimatedTogglePanel: no page 3"));
}

// Both variants are filled from content: the menu object and the inner panel or cursor they return to.
TEST_F(MenuCloseListenerTest, TheVariantsTakeTheirFieldsFromContent) {
    // The ids tie the fields together: 1 is the root object, 2 the toggle panel and 3 the tab
    // cursor. Each "ref" must resolve to the object or component with that id, whatever type the
    // field has.
    auto parsed = engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "Menu", "components": [
        {"type": "AnimatedTogglePanel", "id": 2}, {"type": "TabbedPanelCursor", "id": 3},
        {"type": "PagedMenuCloseListener", "fields": {"MenuObject": {"ref": 1}, "Panel": {"ref": 2}}},
        {"type": "TabbedMenuCloseListener", "fields": {"MenuObject": {"ref": 1}, "Cursor": {"ref": 3}}}]}})",
                                            "menu.prefab.json");
    ASSERT_TRUE(parsed.prefab && parsed.report.ok());
    // The checks run on the parsed prefab itself, without making an instance, so the references
    // are expected to point inside the prefab.
    const Ref<GameObject> prefab(parsed.prefab.get());
    const auto paged = prefab->GetComponent<orvane::PagedMenuCloseListener>();
    const auto tabbed = prefab->GetComponent<orvane::TabbedMenuCloseListener>();
    ASSERT_TRUE(paged && tabbed);
    EXPECT_EQ(paged->MenuObject, prefab);
    EXPECT_EQ(paged->Panel, prefab->GetComponent<orvane::AnimatedTogglePanel>());
    EXPECT_EQ(tabbed->MenuObject, prefab);
    EXPECT_EQ(tabbed->Cursor, prefab->GetComponent<orvane::TabbedPanelCursor>());
}

// The event player with a log panel over an empty backlog.
class EventLogToggleTest : public MenuCloseListenerTest {
protected:
    // The base SetUp() goes first because it creates the menu. The log object is inactive, so the
    // log starts closed, and the listener and toggle are added before Open() activates the menu
    // with both on it.
    void SetUp() override {
        MenuCloseListenerTest::SetUp();
        auto logObject = GameObject::Create("Log");
        logObject->SetActive(false);
        auto view = logObject->AddComponent<orvane::ClonedListView>();
        view->List = logObject->AddComponent<orvane::BacklogRowList>();
        EventScriptPlayer::Instance()->BacklogPanel = view;
        EventScriptPlayer::Instance()->SetPlaying(true);
        listener = Listen<MenuCloseListener>();
        toggle = menu->AddComponent<orvane::EventLogToggle>();
        toggle->CloseListener = listener;
        toggle->Behaviour = GameObject::Create("Pages")->AddComponent<ui::Image>();
        Open();
    }
    static bool LogOpen() { return EventScriptPlayer::Instance()->IsListPanelActive(); }
    // True needs both actions, so a false result says that at least one is off, not that both are.
    static bool MenuActionsOn() {
        const auto ui = InputHub::Actions()->UI();
        return ui.Action13()->enabled() && ui.Action09()->enabled();
    }

    Ref<MenuCloseListener> listener;
    Ref<orvane::EventLogToggle> toggle;
};

TEST_F(EventLogToggleTest, TheBacklogButtonOpensTheLogAndCancelClosesItBeforeTheMenu) {
    Tap(pad->selectButton());
    EXPECT_TRUE(LogOpen());
    EXPECT_FALSE(EventScriptPlayer::Instance()->NotBrowsingBacklog());
    EXPECT_FALSE(MenuActionsOn());
    EXPECT_FALSE(toggle->Behaviour->enabled());
    // The cleared flag is what keeps the next cancel from closing the menu along with the log.
    EXPECT_FALSE(listener->CloseFlag());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot07), 1);

    // Pressed again while open: no second opening sound.
    Tap(pad->selectButton());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot07), 1);

    // The flag is set again by the end of this Tap, yet the menu must stay open: one press may not
    // close the log and then count for the listener too.
    Tap(pad->buttonEast());
    EXPECT_FALSE(LogOpen());
    EXPECT_TRUE(menu->activeSelf()) << "the first cancel only closes the log";
    EXPECT_TRUE(MenuActionsOn());
    EXPECT_TRUE(toggle->Behaviour->enabled());
    EXPECT_TRUE(listener->CloseFlag());

    Tap(pad->buttonEast());
    EXPECT_FALSE(menu->activeSelf());
}

}  // namespace menu_close_listener_test
