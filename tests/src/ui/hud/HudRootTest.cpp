// The HUD root and manager on the bundled HUD prefab: registration, the show sequence, the gate,
// the intro, popups at a scene switch, the teardown and the window pool.
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/windows/CameraViewportFitter.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "presentation/popups/FloatingPopup.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "ui/hud/parts/ObjectiveGuide.h"
#include "ui/hud/parts/SingleTargetMarkerHost.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/hud/windows/UiWindowPool.h"

#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"
#include "presentation/time/WorldPauseController.h"

#include "src/presentation/EventUiFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hud_root_test {

using namespace engine;
using namespace orvane;

// Makes the bundled HUD by address, steps the player loop by hand and checks what the root, its
// manager and its window pool have done. Tests that need the finished show sequence wait until the
// canvas sorting order, 5 in the prefab, has become 0. The registered root, battle context and
// world pause controller live in GlobalGameState, so a test of the gate sets them itself. Object
// destruction is checked after a Player::Step, while registrations and list changes are checked
// right after the call.
constexpr const char* HudAddress = "Field/Prefab/Hud";

// The bundled HUD made by address, as the stage builder makes it.
class HudRootTest : public ::testing::Test {
protected:
    // The log is emptied last, so the errors a test looks for come from its own steps and not from
    // the start of the addressables.
    void SetUp() override {
        Player::SetFrameRate(60);
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        Debug::ClearCaptured();
    }

    // WaitForCompletion finishes the load and the instantiation within the call, so the caller
    // gets a HUD that has woken but has not been stepped. A failed load gives an empty reference,
    // hence the checks before use.
    Ref<HudRoot> MakeHud() {
        const Ref<GameObject> made = addressables::Addressables::InstantiateAsync(HudAddress).WaitForCompletion();
        return made ? made->GetComponent<HudRoot>() : Ref<HudRoot>();
    }

    // The windows the show sequence put under the canvas, in order.
    static std::vector<Ref<GameObject>> Windows(const Ref<HudRoot>& hud) {
        // Reads direct children, and a popup made by Popup is one too, so the count equals the
        // number of windows only while no popup has been added.
        std::vector<Ref<GameObject>> windows;
        Transform* canvas = hud->manager->canvas->transformPtr();
        for (int i = 0; i < canvas->childCount(); ++i) windows.push_back(canvas->GetChild(i)->gameObject());
        return windows;
    }

    // A popup on the HUD canvas, not yet shown.
    static Ref<FloatingPopup> Popup(const Ref<HudRoot>& hud, const std::string& name) {
        auto object = GameObject::Create(name);
        ui::EnsureRectTransform(object.get());
        // False keeps the local values, so the popup is placed relative to the canvas instead of
        // holding its world position.
        object->transform()->SetParent(hud->manager->canvas->transformPtr(), false);
        return object->AddComponent<FloatingPopup>();
    }
};

// Nothing here steps the player, so everything checked has to be done while the HUD wakes.
TEST_F(HudRootTest, TheHudRegistersWhenItWakesAndSurvivesSceneLoads) {
    const Ref<HudRoot> hud = MakeHud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(GlobalGameState::Hud(), hud) << "registered on wake, before any start";
    EXPECT_EQ(hud->windowLoader->uiCamera, hud->uiCamera);
    EXPECT_EQ(hud->hudPanel->uiCamera, hud->uiCamera);
    EXPECT_TRUE(hud->uiCamera->GetComponent<CameraViewportFitter>());
    EXPECT_EQ(hud->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_TRUE(hud->windowLoader->overlayWindow) << "the loader made its overlay when it woke";

    // The first root is still alive here; the slot holds whichever root woke last.
    const Ref<HudRoot> second = MakeHud();
    EXPECT_EQ(GlobalGameState::Hud(), second) << "a second root overwrites the slot";
}

TEST_F(HudRootTest, TheShowSequenceOpensTheEightWindowsOneByOneWithTheFifthBehindTheTriggerPrompt) {
    const Ref<HudRoot> hud = MakeHud();
    // The final check for order 0 says something only because the order starts at another value.
    ASSERT_EQ(hud->manager->canvas->sortingOrder(), 5) << "the prefab's order";
    // The prefab names of the bundled HUD content, in the order the sequence opens them.
    const std::vector<std::string> names{"HudWindow1", "HudWindow2",  "HudWindow3", "HudWindow4",
                                         "HudTriggerPrompt", "HudWindow6", "HudWindow7", "HudWindow8"};
    // Strictly one after another: no frame adds more than one window.
    std::size_t shown = 0;
    // Ends early once eight windows are there; a sequence that stalls runs out of frames and fails
    // the count after the loop.
    for (int frame = 0; frame < 60 && shown < 8; ++frame) {
        Player::Step();
        const std::size_t now = Windows(hud).size();
        // With 3 windows before the step, 3 or 4 pass and 5 fails, so a frame that adds none is
        // allowed.
        EXPECT_LE(now, shown + 1) << "frame " << frame;
        shown = now;
    }
    ASSERT_EQ(shown, 8u);
    // One more frame gives the sequence room to run what follows its last window, and would reveal
    // a ninth one in the size check.
    Player::Step();

    const std::vector<Ref<GameObject>> windows = Windows(hud);
    ASSERT_EQ(windows.size(), names.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // Instantiating appends the suffix, so the third window is called HudWindow3(Clone).
        EXPECT_EQ(windows[i]->name(), names[i] + "(Clone)");
        EXPECT_EQ(windows[i]->activeSelf(), i != 4) << i;
    }
    ASSERT_TRUE(hud->manager->toggleMarker);
    EXPECT_EQ(hud->manager->toggleMarker->Window(), windows[4]) << "the fifth window";
    EXPECT_EQ(hud->manager->canvas->sortingOrder(), 0) << "whatever the prefab set";
}

TEST_F(HudRootTest, AWindowThatFailsToOpenIsSkippedAndLogged) {
    // Set before the HUD exists, so the load already fails when the sequence reaches its third
    // window.
    addressables::Addressables::SetFailingKey("UI/Prefab/HudWindow3");
    const Ref<HudRoot> hud = MakeHud();
    // Waiting for eight windows would run into the limit here, so the order change marks the end
    // of the sequence.
    ASSERT_TRUE(Player::RunUntil([&] { return hud->manager->canvas->sortingOrder() == 0; }, 60));
    const std::vector<Ref<GameObject>> windows = Windows(hud);
    // Seven of eight: the failed window leaves no empty child behind.
    ASSERT_EQ(windows.size(), 7u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "HudWindow3"));
    EXPECT_TRUE(hud->manager->toggleMarker) << "the sequence went on past it";
}

// Each row differs from the first in one input, apart from the one with no root and a busy
// manager, so a closed gate can be put down to a single condition.
TEST_F(HudRootTest, TheGameplayGateAnswersInItsOrder) {
    struct Case {
        const char* what;
        // Here pause says whether a controller is registered and paused whether it is stopped;
        // refusing is the battle context's Busy value.
        bool battle, refusing, event, pause, paused, root, busy, banner;
        bool expected;
    };
    const std::vector<Case> cases{
        {"all clear", true, false, false, true, false, true, false, false, true},
        {"no battle context", false, false, false, true, false, true, false, false, false},
        {"interaction refused", true, true, false, true, false, true, false, false, false},
        {"an event plays", true, false, true, true, false, true, false, false, false},
        {"no world pause controller", true, false, false, false, false, true, false, false, false},
        {"the world is paused", true, false, false, true, true, true, false, false, false},
        {"no HUD root", true, false, false, true, false, false, false, false, true},
        {"no HUD root, busy flag irrelevant", true, false, false, true, false, false, true, false, true},
        {"the manager is busy", true, false, false, true, false, true, true, false, false},
        {"the progress banner shows", true, false, false, true, false, true, false, true, false},
    };
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    auto hudObject = GameObject::Create("Hud");
    auto hud = hudObject->AddComponent<HudRoot>();
    hud->manager = hudObject->AddComponent<HudPopupSequencer>();
    hud->manager->locationWatcherHost = hudObject->AddComponent<LocationWatcherHost>();
    auto pause = std::make_shared<WorldPauseController>();
    for (const Case& c : cases) {
        // Every input is written in every row, even on an object the row leaves unregistered, so
        // nothing carries over from the row before.
        GlobalGameState::SetBattle(c.battle ? battle : Ref<BattleContext>());
        battle->Busy.SetValue(c.refusing);
        EventScriptPlayer::Instance()->SetPlaying(c.event);
        GlobalGameState::SetWorldPause(c.pause ? pause : nullptr);
        c.paused ? pause->Pause() : pause->Resume();
        // Without a registered root the manager's busy flag is not reached, and the gate opens if
        // the other conditions allow it.
        GlobalGameState::SetHud(c.root ? hud : Ref<HudRoot>());
        hud->manager->SetBusy(c.busy);
        hud->manager->locationWatcherHost->IsBannerShowing = c.banner;
        EXPECT_EQ(HudRoot::IsGameplayActive(), c.expected) << c.what;
    }
    EventScriptPlayer::Instance()->SetPlaying(false);
    GlobalGameState::SetHud(hud);
    hud->manager->SetBusy(false);
    // The last row left IsBannerShowing true on the host, so the gate opens here only because an
    // unset host counts as no banner.
    hud->manager->locationWatcherHost = {};
    EXPECT_TRUE(HudRoot::IsGameplayActive()) << "no location watcher registered yet";
}

TEST_F(HudRootTest, TheIntroClearsTheBusyFlagOnceItsAnimationHasPlayedThrough) {
    const Ref<HudRoot> hud = MakeHud();
    const auto controller = orvane::testing::OneShotController(1.0f);
    auto introObject = GameObject::Create("Intro");
    hud->manager->introAnimator = orvane::testing::AddAnimator(introObject.get(), controller);
    // Starting at 1.5 puts the state past its end, so the intro finds its animation finished and
    // the test need not wait for it.
    hud->manager->introAnimator->Play("Pop", 0, 1.5f);
    Player::Step();
    ASSERT_GE(hud->manager->introAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
    hud->manager->SetBusy(true);
    hud->manager->PlayIntroAsync().Forget();
    // Even with the animation over, the call itself changes neither the object nor the flag; both
    // change on the next step.
    EXPECT_TRUE(introObject->activeSelf());
    EXPECT_TRUE(hud->manager->IsBusy());
    Player::Step();
    EXPECT_FALSE(introObject->activeSelf());
    EXPECT_FALSE(hud->manager->IsBusy());
}

TEST_F(HudRootTest, ASceneSwitchDestroysThePopupsOnScreen) {
    const Ref<SceneDirector> director = SceneDirector::Instance();
    const Ref<HudRoot> hud = MakeHud();
    // By this point the manager is hooked to SwitchStarted; an Invoke during the sequence could
    // miss it.
    ASSERT_TRUE(Player::RunUntil([&] { return hud->manager->canvas->sortingOrder() == 0; }, 60));
    std::vector<Ref<FloatingPopup>> popups;
    for (const char* name : {"A", "B", "C"}) {
        popups.push_back(Popup(hud, name));
        hud->manager->activePopups.push_back(popups.back());
    }
    director->SwitchStarted.Invoke("Village", "Forest");
    // The list is emptied within the Invoke, while the popup objects are checked for destruction
    // after a step.
    EXPECT_TRUE(hud->manager->activePopups.empty());
    Player::Step();
    // A Ref tests false once its object is destroyed, even though the vector still holds it.
    for (const Ref<FloatingPopup>& popup : popups) EXPECT_FALSE(popup);
    EXPECT_TRUE(GlobalGameState::Hud()) << "the HUD itself stays";
}

TEST_F(HudRootTest, DestroyHudDisposesTheRegisteredPartsAndSkipsTheOthers) {
    const Ref<SceneDirector> director = SceneDirector::Instance();
    GlobalGameState::Items();  // the item service's own listener, there before the count
    // The baseline is taken before the HUD exists, so the difference is the manager's own
    // listener.
    const std::size_t listeners = director->SwitchStarted.size();
    const Ref<HudRoot> hud = MakeHud();
    ASSERT_TRUE(Player::RunUntil([&] { return hud->manager->canvas->sortingOrder() == 0; }, 60));
    ASSERT_EQ(director->SwitchStarted.size(), listeners + 1) << "the manager listens once its sequence ends";
    const Ref<HudPopupSequencer> manager = hud->manager;
    // These two parts are added by hand so that the teardown has something to dispose; the parts
    // left unset must not stop it.
    manager->promptHub = hud->gameObject()->AddComponent<HudPromptHub>();
    manager->locationWatcherHost = hud->gameObject()->AddComponent<LocationWatcherHost>();
    // Sharing ownership keeps the marker alive past the HUD, so it can still be asked for its
    // window at the end.
    const std::shared_ptr<HudToggleMarker> marker = manager->toggleMarker;
    auto popup = Popup(hud, "Late");
    manager->activePopups.push_back(popup);

    hud->DestroyHud();
    EXPECT_EQ(director->SwitchStarted.size(), listeners) << "unhooked by the teardown, before the frame's destroys";
    // Read before the step, because the components exist only until the frame's destroys run.
    EXPECT_TRUE(manager->promptHub->Subscriptions.IsDisposed());
    EXPECT_TRUE(manager->locationWatcherHost->Subscriptions.IsDisposed());
    EXPECT_FALSE(GlobalGameState::Hud());
    Player::Step();
    EXPECT_FALSE(hud) << "the HUD is destroyed with its windows";
    EXPECT_FALSE(marker->Window());

    EXPECT_EQ(director->SwitchStarted.size(), listeners) << "the manager no longer listens to scene switches";
}

TEST_F(HudRootTest, ThePoolReusesIdleWindowsCreatesOnForceNewAndRefusesBadNames) {
    const Ref<HudRoot> hud = MakeHud();
    const Ref<UiWindowPool> pool = hud->windowPool;
    Transform* parent = hud->transformPtr();
    // Steps until the open task completes, with a limit of 10, and then takes its result, so the
    // calls below read as if they were synchronous.
    auto open = [&](const std::string& name, bool forceNew) {
        auto task = hud->OpenWindowAsync(name, Ref<Transform>(parent), forceNew);
        Player::RunUntil([&] { return task.IsCompleted(); }, 10);
        return task.GetResult();
    };

    EXPECT_FALSE(open("", false));
    EXPECT_FALSE(pool->pools.contains("")) << "an empty name touches nothing";

    const Ref<GameObject> first = open("HudExtraWindowA", false);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeSelf()) << "a new window comes back inactive";
    // An active window counts as in use, which is why the next open has to make another.
    first->SetActive(true);
    const Ref<GameObject> second = open("HudExtraWindowA", false);
    EXPECT_NE(second, first) << "the first is still in use";
    hud->HideWindow(first);
    EXPECT_FALSE(first->activeSelf());
    // Both windows are idle now, as the second was never activated; the one made first is taken.
    const Ref<GameObject> third = open("HudExtraWindowA", false);
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->activeSelf()) << "a reused window comes back active";

    // The second has to be idle here, so that a new window can only be due to forceNew.
    second->SetActive(false);
    const Ref<GameObject> forced = open("HudExtraWindowA", true);
    EXPECT_NE(forced, second) << "forceNew makes one though an idle one exists";
    // First, second and forced; third is the first window again and adds nothing.
    EXPECT_EQ(pool->pools.at("HudExtraWindowA").size(), 3u);
    // The first is in use, and of the two idle windows the second was made before the forced one.
    EXPECT_EQ(hud->ShowWindow("HudExtraWindowA"), second) << "the synchronous take";
    EXPECT_FALSE(hud->ShowWindow("Unknown"));

    // Leaves only the failing open in the log, as the count below has to be exactly one.
    Debug::ClearCaptured();
    EXPECT_FALSE(open("NoSuchWindow", false));
    const std::vector<LogEntry> logged = Debug::Captured();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const LogEntry& e) {
                                return e.type == LogType::Error &&
                                       e.message.find(UiWindowFactory::LoadFailedLog) != std::string::npos &&
                                       e.message.find("NoSuchWindow") != std::string::npos;
                            }),
              1);
    // Unlike the empty name, a failed one leaves its key behind with an empty list; at would throw
    // without the key.
    EXPECT_TRUE(pool->pools.at("NoSuchWindow").empty()) << "a failed window is not kept";
}

TEST_F(HudRootTest, CodeBelowTheHudReachesTheRegisteredRootAndItsPartsThroughTheHooks) {
    const Ref<HudRoot> hud = MakeHud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(IHudRoot::Current(), hud);
    EXPECT_EQ(IHudRoot::CurrentManager(), hud->manager);
    EXPECT_EQ(IHudRoot::CurrentWindowLoader(), hud->windowLoader);
    EXPECT_EQ(IHudRoot::CurrentHudPanel(), hud->hudPanel);

    // Only the slot is emptied while the HUD object lives on, so the four lookups have to follow
    // the slot and not a root of their own.
    GlobalGameState::SetHud({});
    EXPECT_FALSE(IHudRoot::Current());
    EXPECT_FALSE(IHudRoot::CurrentManager());
    EXPECT_FALSE(IHudRoot::CurrentWindowLoader());
    EXPECT_FALSE(IHudRoot::CurrentHudPanel());

    // Without the hooks (a build without the HUD) nothing is reached and the gate stays closed.
    const Ref<HudRoot> bare = GameObject::Create("BareHud")->AddComponent<HudRoot>();
    // This root has no manager, loader or panel assigned, yet it is enough for the gate, which
    // opens below without a manager to ask.
    bare->MakeCurrent();
    EXPECT_EQ(GlobalGameState::Hud(), bare);
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    GlobalGameState::SetBattle(battle);
    GlobalGameState::SetWorldPause(std::make_shared<WorldPauseController>());
    // The gate has to be open first, or finding it closed without the hooks would prove nothing.
    ASSERT_TRUE(IHudRoot::IsGameplayActive());
    // SetHooks hands back the hooks it replaces. They are kept because they have to be put back
    // before anything else looks up the HUD.
    const IHudRoot::Hooks registered = IHudRoot::SetHooks({});
    EXPECT_FALSE(IHudRoot::Current());
    EXPECT_FALSE(IHudRoot::CurrentManager());
    EXPECT_FALSE(IHudRoot::IsGameplayActive());
    IHudRoot::SetHooks(registered);
    EXPECT_EQ(IHudRoot::Current(), bare);
    // Both slots are global, so they are emptied to keep this test's battle and controller from
    // holding the gate open later.
    GlobalGameState::SetBattle({});
    GlobalGameState::SetWorldPause(nullptr);
}

TEST_F(HudRootTest, TheInterfaceCallsDoNothingWhileTheirPartIsUnset) {
    // No part is assigned on this object, so each call below has to cope with its own part being
    // absent.
    auto object = GameObject::Create("BareHud");
    const Ref<HudRoot> root = object->AddComponent<HudRoot>();
    const Ref<HudPopupSequencer> bare = object->AddComponent<HudPopupSequencer>();
    IHudManager& manager = *bare;
    EXPECT_NO_THROW(manager.SetDisplayObjectActive(false));
    EXPECT_NO_THROW(manager.SetTopPartActive(false));
    EXPECT_NO_THROW(manager.FadeInScreen());
    EXPECT_NO_THROW(manager.RefreshChartState());
    EXPECT_NO_THROW(manager.UpdateChart());
    EXPECT_FALSE(manager.GetPanelObject());
    // The manager sits on the same object but was not assigned, and the root does not go looking
    // for it.
    EXPECT_FALSE(root->GetManager());

    // A new root already has its shared state, so it can be filled here without making one.
    root->sharedState->BoughtFoodIds = {4, 9};
    root->sharedState->VisibleDuringEvents = true;
    EXPECT_TRUE(root->HasBoughtFood(9));
    EXPECT_FALSE(root->HasBoughtFood(5));
    EXPECT_TRUE(root->VisibleDuringEvents());
    // Food 9 was found just before, so the false answer below comes from the missing state alone.
    root->sharedState.reset();
    EXPECT_FALSE(root->HasBoughtFood(9)) << "no shared state: nothing bought";
    EXPECT_FALSE(root->VisibleDuringEvents());

    const Ref<GameObject> top = GameObject::Create("Top");
    // The same call that did nothing above switches the object now that the part is set.
    bare->TopPart = top;
    manager.SetTopPartActive(false);
    EXPECT_FALSE(top->activeSelf());
    manager.SetTopPartActive(true);
    EXPECT_TRUE(top->activeSelf());
}

}  // namespace hud_root_test
