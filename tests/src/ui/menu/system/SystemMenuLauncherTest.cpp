// The system menu launcher under a HUD panel: one menu however it is loaded, the moments that
// refuse an open (leaving the input as it was), the two buttons with the secondary one's Shift rule
// and direct mode, a lost device, and what an open does (lock 4, pause, HUD hidden, sound, rumble).
#include "ui/menu/system/SystemMenuLauncher.h"

#include "boot/AssetAddress.h"
#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "flow/battle/BattleContext.h"
#include "foundation/character/BattlePhaseTableAsset.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudCanvasPanel.h"
#include "ui/menu/cursors/TabbedPanelCursor.h"
#include "ui/menu/pages/AnimatedScrollList.h"
#include "ui/menu/system/AnimatedTogglePanel.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "src/ui/menu/OptionsFixture.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "inputsys/Keyboard.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace system_menu_launcher_test {

using namespace optionstest;
using orvane::AnimatedTogglePanel;
using orvane::GlobalGameState;
using orvane::InputHub;
using orvane::InputLock;
using orvane::SystemMenuLauncher;

// Fixture with a launcher under a HUD panel, in the state of normal play: the Gameplay lock held,
// the Ui lock off and the gamepad as current device. No menu exists after SetUp(); a test makes
// one through CreateMenu(), LoadAsync() or a button press.
class SystemMenuLauncherTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        InputHub::RemoveLock(InputLock::Ui);
        InputHub::AddLock(InputLock::Gameplay);
        InputHub::SetCurrentDevice(pad);

        auto hud = GameObject::Create("Hud");
        panel = hud->AddComponent<orvane::HudCanvasPanel>();
        panel->panelInstanceA = GameObject::Create("HudParts");
        canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        auto object = GameObject::Create("Launcher");
        object->SetActive(false);
        // Parented before it is activated, because no test sets the launcher's HudPanel; the
        // launcher has to find the panel above it. Canvas and camera are also set while the object
        // is inactive.
        object->transform()->SetParent(hud->transform().get());
        launcher = object->AddComponent<SystemMenuLauncher>();
        launcher->Canvas = canvas;
        launcher->Camera = GameObject::Create("UiCamera")->AddComponent<engine::Camera>();
        object->SetActive(true);
        // Lets the launcher run its first frame, then forgets any sound so far, so that
        // OpenSounds() starts from zero.
        Player::Step();
        sound::SoundManager::ClearRecorded();
    }

    void Tap(inputsys::ButtonControl& button) {
        // The press and the release each get a frame, so a second Tap of the same button counts as
        // a new press.
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }
    // False both when no menu has been made and when it exists but is inactive; tests that need to
    // tell these apart look at MenuInstance.
    bool Opened() const { return launcher->MenuInstance && launcher->MenuInstance->activeSelf(); }
    // WorldPause() may still be null when nothing has paused the world yet, and that counts as
    // running.
    static bool Paused() { return GlobalGameState::WorldPause() && !GlobalGameState::WorldPause()->IsRunning(); }
    static int OpenSounds() { return Plays(orvane::AssetManager::Instance()->GetAssetSlot09()->GetName()); }
    std::vector<engine::Ref<AnimatedTogglePanel>> ChildPanels() const {
        std::vector<engine::Ref<AnimatedTogglePanel>> panels;
        engine::Transform* root = launcher->MenuInstance->transform().get();
        // Looks at the direct children only. A panel on the menu's root or deeper down is left
        // out, which the direct mode test depends on.
        for (int i = 0; i < root->childCount(); ++i)
            if (auto p = root->GetChild(i)->gameObject()->GetComponent<AnimatedTogglePanel>()) panels.push_back(p);
        return panels;
    }
    static int MenusMade() {
        int count = 0;
        // Counts menus by their close listeners, with true to include inactive ones, since a
        // loaded menu stays hidden until it is opened. The name needs only to begin with the
        // prefab's name, so an ending added to a copy does not matter.
        for (const auto& listener : engine::Object::FindObjectsOfType<orvane::MenuCloseListener>(true))
            count += listener->gameObject()->name().find(SystemMenuLauncher::MenuPrefabName) == 0;
        return count;
    }
    // The bundled menu's pages are a child panel (the launcher's menu panel); the menu made here gets
    // a panel of its own at the root, which an open's direct mode does not reach.
    void CreateMenuWithPanels() {
        launcher->CreateMenu();
        ASSERT_TRUE(launcher->MenuPanel);
        // The tests compare a child panel with one at the root, so the launcher's own panel must
        // not already be the root's.
        EXPECT_NE(launcher->MenuPanel->gameObject(), launcher->MenuInstance);
        rootPanel = launcher->MenuInstance->AddComponent<AnimatedTogglePanel>();
    }

    // Null unless the test called CreateMenuWithPanels().
    engine::Ref<AnimatedTogglePanel> rootPanel;
    inputsys::Keyboard* keys = nullptr;
    engine::Ref<orvane::HudCanvasPanel> panel;
    engine::Ref<ui::Canvas> canvas;
    engine::Ref<SystemMenuLauncher> launcher;
};

TEST_F(SystemMenuLauncherTest, OverlappingLoadsMakeOneMenuUnderTheCanvas) {
    EXPECT_EQ(launcher->HudPanel, panel);
    // Two frames of delay keep the first load unfinished when the second starts, since no frame
    // passes between the two calls. Without a delay they might not overlap at all.
    addressables::Addressables::SetDefaultLatencyFrames(2);
    const auto first = launcher->LoadAsync();
    const auto second = launcher->LoadAsync();
    ASSERT_TRUE(Player::RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 20));
    EXPECT_EQ(first.Status(), task::TaskStatus::Succeeded);
    // The second load succeeds too, although it adds no menu of its own: the count below stays at
    // 1.
    EXPECT_EQ(second.Status(), task::TaskStatus::Succeeded);
    ASSERT_TRUE(launcher->MenuInstance);
    EXPECT_EQ(MenusMade(), 1);
    EXPECT_FALSE(launcher->MenuInstance->activeSelf());
    EXPECT_EQ(launcher->MenuInstance->transform()->parent().get(), canvas->transform().get());
    EXPECT_EQ(canvas->sortingOrder(), SystemMenuLauncher::CanvasSortingOrder);
    EXPECT_EQ(canvas->worldCamera(), launcher->Camera);
    // The menu is still inactive at this point, so the search has to be told to include inactive
    // objects.
    EXPECT_EQ(launcher->MenuPanel, launcher->MenuInstance->GetComponentInChildren<AnimatedTogglePanel>(true));

    // A synchronous creation while a load runs: the load lets its instance go.
    launcher->ReleaseMenu();
    // Gives the release a frame to take effect, so that the old menu is not counted with the new
    // one.
    Player::Step();
    const auto late = launcher->LoadAsync();
    // The load is still under way here. The menu made now must stay, and the load has to finish
    // without replacing it or leaving a second one.
    launcher->CreateMenu();
    const auto made = launcher->MenuInstance;
    ASSERT_TRUE(Player::RunUntil([&] { return late.IsCompleted(); }, 20));
    // One more frame for an instance the load has let go, before the menus are counted.
    Player::Step();
    EXPECT_EQ(launcher->MenuInstance, made);
    EXPECT_EQ(MenusMade(), 1);
}

TEST_F(SystemMenuLauncherTest, RefusedOpensLeaveEverythingAsItWas) {
    // With the Ui lock on, a refused open that had already touched the input would show up as a UI
    // map that is switched off.
    InputHub::AddLock(InputLock::Ui);  // the UI map is on
    auto battle = GameObject::Create("Battle")->AddComponent<orvane::BattleContext>();
    Player::Step();
    // The battle's table copies its flags from the shared table asset, which this test may change.
    const auto tableAsset = addressables::Addressables::LoadAssetAsync<orvane::BattlePhaseTableAsset>(
        orvane::AssetAddress::DataAssetB("3"));
    ASSERT_TRUE(tableAsset.WaitForCompletion());
    auto director = orvane::SceneDirector::Instance();
    // The flags are copied when a table loads, so changing the asset is not enough: a new table
    // has to be loaded each time. Called with two false values it also resets the shared asset,
    // which the last case does when it is undone.
    const auto refusingTable = [&](bool second, bool fourth) {
        tableAsset.Result()->Option2 = second;
        tableAsset.Result()->Option4 = fourth;
        battle->PhaseTable = std::make_shared<orvane::BattlePhaseTable>();
        battle->PhaseTable->Load(3);
    };
    // Each case pairs a reason to refuse with its undoing, so one reason holds at a time and a
    // refusal can be traced to it.
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } cases[] = {
        {"no menu", [&](bool on) { if (on) launcher->ReleaseMenu(); else launcher->CreateMenu(); }},
        {"busy director", [&](bool on) {
             if (on) director->LoadAdditive("LakeDay", nullptr);
             else {
                 // An ASSERT inside this lambda leaves the lambda only, not the test, so the loop
                 // would go on with the next case after a failure here.
                 ASSERT_TRUE(Player::RunUntil([&] { return !director->IsBusy(); }, 600));
                 // Scenes outlive a test: the next director would count this one as loaded.
                 director->UnloadAdditive("LakeDay");
                 ASSERT_TRUE(Player::RunUntil([&] { return !director->IsBusy(); }, 600));
                 ASSERT_FALSE(engine::SceneManager::GetSceneByName("LakeDay").IsValid());
             }
         }},
        {"event", [](bool on) { orvane::EventScriptPlayer::Instance()->SetPlaying(on); }},
        {"table's second flag", [&](bool on) { refusingTable(on, false); }},
        {"table's fourth flag", [&](bool on) { refusingTable(false, on); }},
    };
    // Made before the loop, and made again when the first case is undone. The later cases
    // therefore have a menu to open, and the lack of one cannot be why they refuse.
    launcher->CreateMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(true);
        if (std::string(c.what) == "busy director") {
            // Loading runs over several frames, so this makes sure the director is still at it;
            // otherwise the refusal would prove nothing.
            ASSERT_TRUE(director->IsBusy());
        }
        EXPECT_FALSE(launcher->TryOpen(true));
        EXPECT_FALSE(Opened());
        EXPECT_TRUE(InputHub::Actions()->UI().enabled()) << "a refused open leaves the UI input on";
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(panel->panelInstanceA->activeSelf());
        c.set(false);
        // A frame for the undone condition to settle before the next case sets its own.
        Player::Step();
    }
    EXPECT_EQ(OpenSounds(), 0);

    // The same call succeeds once the cases are undone, which shows that the refusals came from
    // them and not from the setup. The second call is refused and adds no sound, so the total is
    // 1.
    ASSERT_TRUE(launcher->TryOpen(true));
    EXPECT_FALSE(launcher->TryOpen(true)) << "already open";
    EXPECT_EQ(OpenSounds(), 1);
}

TEST_F(SystemMenuLauncherTest, TheFirstPressMakesTheMenuAndLaterOnesReuseIt) {
    ASSERT_FALSE(launcher->MenuInstance);
    // A menu that cannot be made is logged and opens nothing; the next press tries again.
    const std::string address = orvane::AssetAddress::UiPrefab(SystemMenuLauncher::MenuPrefabName);
    // Makes loading the menu prefab fail for just this press. The key is restored right after it,
    // so that the next press can succeed.
    addressables::Addressables::SetFailingKey(address);
    Tap(pad->startButton());
    addressables::Addressables::SetFailingKey(address, false);
    EXPECT_FALSE(launcher->MenuInstance);
    const auto log = engine::Debug::Captured();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) {
        return entry.type == engine::LogType::Error && entry.message.starts_with("SystemMenuLauncher: ");
    }));
    // The failed open must not leave the Ui lock behind, or the player would lose the gameplay
    // input with no menu on screen to close.
    EXPECT_FALSE(InputHub::HasLock(InputLock::Ui));

    Tap(pad->startButton());
    ASSERT_TRUE(Opened()) << "the first open instantiates the menu";
    const auto made = launcher->MenuInstance;
    EXPECT_EQ(MenusMade(), 1);
    // Closed as its close listener closes it: inactive, lock 4 gone.
    made->SetActive(false);
    InputHub::RemoveLock(InputLock::Ui);
    Tap(pad->startButton());
    EXPECT_TRUE(Opened());
    // The same object is shown again, not a fresh copy, so whatever the menu holds carries over
    // from one opening to the next.
    EXPECT_EQ(launcher->MenuInstance, made);
    EXPECT_EQ(MenusMade(), 1);
}

TEST_F(SystemMenuLauncherTest, TheMenuButtonOpensItPausedUnderLockFour) {
    CreateMenuWithPanels();
    Tap(pad->startButton());
    ASSERT_TRUE(Opened());
    // A normal open starts at the fixed index and leaves direct mode off, in contrast to the
    // secondary button's open.
    EXPECT_EQ(launcher->MenuPanel->Index(), AnimatedTogglePanel::NormalStartIndex);
    for (const auto& child : ChildPanels()) EXPECT_FALSE(child->DirectMode);
    EXPECT_TRUE(InputHub::HasLock(InputLock::Ui));
    EXPECT_TRUE(InputHub::Actions()->UI().enabled()) << "the menu takes the UI input";
    // The test never removed the Gameplay lock set in SetUp(), yet the gameplay map is off: while
    // both locks are held, the Ui lock decides.
    EXPECT_FALSE(InputHub::Actions()->Gameplay().enabled());
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(panel->panelInstanceA->activeSelf()) << "the HUD hides";
    EXPECT_EQ(OpenSounds(), 1);
    EXPECT_FLOAT_EQ(pad->lowFrequencyMotorSpeed(), SystemMenuLauncher::RumbleSpeed);
    EXPECT_FLOAT_EQ(pad->highFrequencyMotorSpeed(), SystemMenuLauncher::RumbleSpeed);

    // The menu is still open here, so the HUD comes back because of the launcher's own end and not
    // because a menu closed.
    launcher->gameObject()->SetActive(false);
    EXPECT_TRUE(panel->panelInstanceA->activeSelf()) << "the HUD shows again when the launcher goes";
}

TEST_F(SystemMenuLauncherTest, TheSecondaryButtonOpensInDirectModeUnlessShiftIsHeldOnTheKeyboard) {
    CreateMenuWithPanels();
    // The Shift rule concerns the keyboard, so it has to be the current device in place of the
    // gamepad from SetUp().
    InputHub::SetCurrentDevice(keys);
    (*keys)[inputsys::Key::LeftShift].Press();
    // Shift has to be seen as held in a frame before M goes down; the step after its release does
    // the same for the second try.
    Player::Step();
    Tap((*keys)[inputsys::Key::M]);
    EXPECT_FALSE(Opened()) << "Shift with the secondary button";
    (*keys)[inputsys::Key::LeftShift].Release();
    Player::Step();

    Tap((*keys)[inputsys::Key::M]);
    ASSERT_TRUE(Opened());
    const auto children = ChildPanels();
    // Checked before indexing. The one child is the launcher's menu panel, and the panel added at
    // the root is not in the list.
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], launcher->MenuPanel);
    EXPECT_TRUE(launcher->MenuPanel->DirectMode);
    // Direct mode is set on the panels directly below the root, so a panel on the root itself
    // keeps its value.
    EXPECT_FALSE(rootPanel->DirectMode) << "the root's own panel is not a child";
    EXPECT_TRUE(InputHub::HasLock(InputLock::Ui));
}

TEST_F(SystemMenuLauncherTest, ALostGamepadOpensTheMenuExceptDuringAnEvent) {
    CreateMenuWithPanels();
    orvane::EventScriptPlayer::Instance()->SetPlaying(true);
    // Raises the event by hand, with the gamepad still connected, so the refusal during an event
    // can be tested without losing the device.
    InputHub::DeviceLost().Invoke(pad);
    EXPECT_FALSE(Opened());
    orvane::EventScriptPlayer::Instance()->SetPlaying(false);

    // This time the device really goes, and the hub itself has to notice it and raise the event
    // within the next frame.
    inputsys::InputSystem::RemoveDevice(pad);
    // The device is gone, so the pointer is cleared to keep later code from using it.
    pad = nullptr;
    Player::Step();
    ASSERT_TRUE(Opened()) << "the hub reports the current device lost";
    for (const auto& child : ChildPanels()) EXPECT_FALSE(child->DirectMode);

    launcher->MenuInstance->SetActive(false);
    // Only the overlay's appearing opens the menu; its going away leaves the menu closed.
    launcher->OnOverlayChanged(false);
    EXPECT_FALSE(Opened());
    launcher->OnOverlayChanged(true);
    EXPECT_TRUE(Opened());
}

// The bundled menu: a carousel of seven entries over one page each, the system page's tabs at entry
// 6 (one step back from the first), entries 3 and 4 stepped over at milestone level 1, and cancel
// closing it with the world running again.
TEST_F(SystemMenuLauncherTest, TheBundledMenuPagesThroughItsCarouselAndClosesOnCancel) {
    Tap(pad->startButton());
    ASSERT_TRUE(Opened());
    const auto carousel = launcher->MenuInstance->GetComponentInChildren<orvane::AnimatedScrollList>();
    ASSERT_TRUE(carousel && launcher->MenuPanel);
    // Seven entries make nine items: entry 6 is repeated before entry 0, and entry 0 again after
    // entry 6. A step past either end therefore still has an item to move to.
    EXPECT_EQ(carousel->ItemEntries(), (std::vector<int32_t>{6, 0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_TRUE(Paused());
    // Finds a page by the name of its root, passing over entries without one. A name that is not
    // in the list gives false, the same as a hidden page, and a page below an inactive parent does
    // not count as shown.
    const auto pageShown = [&](const char* name) {
        for (const auto& page : launcher->MenuPanel->Pages)
            if (page.Root && page.Root->name() == name) return page.Root->activeInHierarchy();
        return false;
    };
    EXPECT_TRUE(pageShown("StatusPage"));
    // Taps, then waits up to 60 frames until the carousel has settled and the named page is
    // showing. Both are needed, so that the next tap does not fall into a running move.
    const auto step = [&](inputsys::ButtonControl& button, const char* page) {
        Tap(button);
        return Player::RunUntil([&] { return !launcher->MenuPanel->WaitingForCarousel() && pageShown(page); }, 60);
    };
    // One step back from entry 0 wraps round to entry 6.
    ASSERT_TRUE(step(pad->leftShoulder(), "SystemPage"));
    EXPECT_EQ(carousel->CurrentIndex(), 6);
    EXPECT_FALSE(pageShown("StatusPage"));
    const auto tabs = launcher->MenuInstance->GetComponentInChildren<orvane::TabbedPanelCursor>();
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(tabs->isActiveAndEnabled());
    // Wraps the other way, from 6 to 0, and then moves on through 1 and 2. The last step leaves 2,
    // passes the locked 3 and 4 and lands on 5.
    ASSERT_TRUE(step(pad->rightShoulder(), "StatusPage"));
    ASSERT_TRUE(step(pad->rightShoulder(), "QuestsPage"));
    ASSERT_TRUE(step(pad->rightShoulder(), "WorldChartPage"));
    ASSERT_TRUE(step(pad->rightShoulder(), "TutorialsPage")) << "the locked codices are stepped over";
    EXPECT_EQ(carousel->CurrentIndex(), 5);

    EXPECT_FALSE(panel->panelInstanceA->activeSelf()) << "the HUD hides while the menu is open";
    // A real cancel press on the bundled menu, so the close goes through the menu's own listener
    // and must undo what the launcher did: pause, Ui lock and hidden HUD.
    Tap(pad->buttonEast());
    EXPECT_FALSE(Opened());
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(InputHub::HasLock(InputLock::Ui));
    EXPECT_TRUE(panel->panelInstanceA->activeSelf()) << "the HUD shows again once the menu has closed";
}

}  // namespace system_menu_launcher_test
