// The window loader's notices, the viewport fitter and the field trigger prompt.
#include "ui/hud/windows/BattleNotice.h"
#include "ui/hud/windows/CameraViewportFitter.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/parts/HudToggleMarker.h"
#include "ui/hud/parts/HudToggleMarkerView.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/hud/windows/UnitWindowHandle.h"

#include "flow/battle/BattleContext.h"
#include "presentation/time/WorldPauseController.h"

#include "src/presentation/HudFixture.h"

#include "addressables/Addressables.h"
#include "localization/LocalizationSettings.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace hud_windows_test {

using namespace engine;
using namespace orvane;

// A loader on the HUD root, with the bundled notice prefab.
struct LoaderScene : orvane::testing::HudScene {
    Ref<UiWindowLoader> loader;

    // Both services are waited for first, because the notices need their prefab and their
    // localized text at once. The loader is then added to an inactive object, so it wakes only
    // when the object is activated again, with its canvas already assigned.
    LoaderScene() {
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        auto object = GameObject::Create("Loader");
        object->AddComponent<ui::Canvas>();
        object->SetActive(false);
        loader = object->AddComponent<UiWindowLoader>();
        loader->canvas = object->GetComponent<ui::Canvas>();
        object->SetActive(true);
        // Makes the loader reachable through the root, as on the real HUD.
        hud->windowLoader = loader;
    }

    // The anchored height, in which a larger value is further up; the stacking test compares two
    // of these.
    static float Y(const Ref<BattleNotice>& notice) { return notice->rect->anchoredPosition().y; }
};

TEST(UiWindowLoaderNotices, TwoNoticesInAFrameEachShowTheirOwnValueAndStack) {
    LoaderScene s;
    EXPECT_EQ(s.loader->canvas->planeDistance(), UiWindowLoader::PlaneDistance);
    // Both calls are made without a step between them, and the list already holds both notices
    // when it is read, so neither may overwrite the other's value.
    s.loader->ShowPopupAsync(BattleNotice::CounterKindA, 1).Forget();
    s.loader->ShowPopupAsync(BattleNotice::TextKindA, 2).Forget();
    ASSERT_EQ(s.loader->notices.size(), 2u);
    const Ref<BattleNotice> first = s.loader->notices[0];
    const Ref<BattleNotice> second = s.loader->notices[1];
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(second->value, 2);
    // First minus second is one positive step, so the later notice sits below the earlier one.
    EXPECT_FLOAT_EQ(LoaderScene::Y(first) - LoaderScene::Y(second), BattleNotice::StackStep);
    EXPECT_EQ(first->noticeText->text(), "Defeated 0/2") << "a counter notice starts at 0 of 2";
    // The text follows the count within the call; no step is needed for 0/2 to become 1/2.
    first->Increment();
    EXPECT_EQ(first->noticeText->text(), "Defeated 1/2");
}

TEST(UiWindowLoaderNotices, ClosingANoticeThatIsNotListedDestroysItAndLeavesTheList) {
    LoaderScene s;
    s.loader->ShowPopupAsync(BattleNotice::TextKindB, 0).Forget();
    ASSERT_EQ(s.loader->notices.size(), 1u);
    const Ref<BattleNotice> listed = s.loader->notices[0];
    auto stranger = GameObject::Create("Stranger")->AddComponent<BattleNotice>();
    s.loader->notices.pop_back();  // the stranger joined when it woke
    // The stranger is no longer in the list, so closing it must destroy the object without erasing
    // some other entry.
    s.loader->CloseWindow(stranger);
    Player::Step();
    EXPECT_FALSE(stranger);
    EXPECT_EQ(s.loader->notices, std::vector<Ref<BattleNotice>>{listed});
    // A listed notice leaves the list within the call, before any step.
    s.loader->CloseWindow(listed);
    EXPECT_TRUE(s.loader->notices.empty());
}

TEST(UiWindowLoaderNotices, FlowAndUnitWindowsOpenUnderTheLoaderAndCloseTwiceHarmlessly) {
    LoaderScene s;
    s.loader->OpenFlowWindow();
    ASSERT_TRUE(s.loader->flowWindow);
    EXPECT_EQ(s.loader->flowWindow->transform()->parent().get(), s.loader->canvas->transformPtr());
    const Ref<GameObject> window = s.loader->OpenWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->transform()->parent().get(), s.loader->canvas->transformPtr());
    // One call hides both the flow window opened here and the overlay the loader made when it
    // woke.
    s.loader->SetWindowsVisible(false);
    EXPECT_FALSE(s.loader->flowWindow->activeSelf());
    EXPECT_FALSE(s.loader->overlayWindow->activeSelf());

    chartest::CharacterRig first("First", Vector3(0, 0, 0));
    chartest::CharacterRig second("Second", Vector3(1, 0, 0));
    // The first unit window makes the container and the second reuses it, so two units give two
    // children.
    s.loader->OpenUnitWindow(first.character);
    s.loader->OpenUnitWindow(second.character);
    // A copy of the reference, kept so that the container's destruction can be checked after the
    // loader has let go of it.
    const Ref<GameObject> container = s.loader->unitWindowContainer;
    ASSERT_TRUE(container);
    // In this scene the canvas sits on the loader's own object, so this is the same transform as
    // in the two parent checks above.
    EXPECT_EQ(container->transform()->parent().get(), s.loader->transformPtr());
    EXPECT_EQ(container->transform()->childCount(), 2) << "one container, a window per unit";
    ASSERT_TRUE(s.loader->currentUnitWindow);
    // The window opened last is the current one; the first unit's window stays open beside it.
    EXPECT_EQ(s.loader->currentUnitWindow->unit, second.character);

    s.loader->CloseFlowWindow();
    s.loader->CloseUnitWindows();
    // The windows are gone only after the frame's destroys, so the step comes before the checks.
    Player::Step();
    EXPECT_FALSE(s.loader->flowWindow);
    EXPECT_FALSE(container);
    // Nothing is open any more, so the second round has to accept empty references.
    EXPECT_NO_THROW(s.loader->CloseFlowWindow());
    EXPECT_NO_THROW(s.loader->CloseUnitWindows());
}

TEST(UiWindowLoaderNotices, AMissingStringGivesTheFallbackAndAnError) {
    LoaderScene s;
    Debug::ClearCaptured();
    // The missing key is named in the error, while the caller still gets a text it can display.
    EXPECT_EQ(s.loader->GetLocalizedString("Nobody"), UiWindowLoader::FallbackText);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "Nobody"));
}

// Display 0 at the size; a camera with a fitter on it.
struct FitterScene {
    Ref<Camera> camera;
    Ref<CameraViewportFitter> fitter;

    // The resolution is set before the camera and its fitter exist, so the fitter never sees the
    // size of an earlier case.
    explicit FitterScene(int width, int height) {
        Screen::SetResolution(width, height, false);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        fitter = CameraViewportFitter::AttachTo(camera);
    }
};

TEST(CameraViewportFitterRefresh, WiderAndNarrowerDisplaysGetPillarAndLetterBoxes) {
    struct Case {
        int width, height;
        Rect expected;
    };
    // The target shape is 16:9. A 2560 x 1080 display is 2.370 wide for 1 high; 1.778 / 2.370
    // gives width 0.75, and half of the remaining 0.25 gives x 0.125. At 1280 x 1024 the shape is
    // 1.25, so 1.25 / 1.778 gives height 0.703125 and y 0.1484375. A 1920 x 1080 display fits
    // exactly.
    for (const Case& c : {Case{2560, 1080, Rect(0.125f, 0, 0.75f, 1)}, Case{1280, 1024, Rect(0, 0.1484375f, 1, 0.703125f)},
                          Case{1920, 1080, Rect(0, 0, 1, 1)}}) {
        FitterScene s(c.width, c.height);
        Player::Step();
        const Rect r = s.camera->rect();
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-4f) << c.width;
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-4f) << c.width;
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-4f) << c.width;
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-4f) << c.width;
        // Destroyed at once, so the next case does not run beside this camera and its fitter.
        Object::DestroyImmediate(s.camera->gameObject().get());
    }
}

TEST(CameraViewportFitterRefresh, AttachingTwiceAddsOneFitterAndADisplayWithoutHeightKeepsTheViewport) {
    FitterScene s(1920, 1080);
    // The second call finds the fitter already on the object and returns it instead of adding
    // another.
    EXPECT_EQ(CameraViewportFitter::AttachTo(s.camera), s.fitter);
    EXPECT_EQ(s.camera->gameObject()->GetComponents<CameraViewportFitter>().size(), 1u);
    EXPECT_FALSE(CameraViewportFitter::AttachTo(Ref<Component>()));

    // With height 0 there is no aspect ratio to work from, so the viewport stays as it was, which
    // is full.
    Screen::SetResolution(1920, 0, false);
    Player::Step();
    EXPECT_EQ(s.camera->rect(), Rect(0, 0, 1, 1));
    s.camera->set_targetDisplay(5);
    Player::Step();
    EXPECT_EQ(s.camera->rect(), Rect(0, 0, 1, 1)) << "a display that is not connected";

    // Back on a connected display with a wide size, the fitter works again. The narrowed viewport
    // is also what gives the check after disabling its meaning.
    s.camera->set_targetDisplay(0);
    Screen::SetResolution(2560, 1080, false);
    Player::Step();
    EXPECT_NE(s.camera->rect(), Rect(0, 0, 1, 1));
    // Disabling restores the viewport within the call, without a step.
    s.fitter->set_enabled(false);
    EXPECT_EQ(s.camera->rect(), Rect(0, 0, 1, 1)) << "the viewport it found is put back";
}

// The HUD with a manager on a canvas, an open gameplay gate and the trigger prompt's window.
struct PromptScene : orvane::testing::HudScene {
    Ref<HudPopupSequencer> manager;
    Ref<GameObject> window;
    std::shared_ptr<HudToggleMarker> marker;
    // Kept so that a test can close the gate by setting Busy.
    Ref<BattleContext> battle;

    // Fulfils the conditions of the gameplay gate: a battle context that is not busy, a running
    // world pause controller and an idle manager on the registered root. The marker is made last
    // because it takes the finished window.
    PromptScene() {
        ui::EnsureRectTransform(canvas.get());
        manager = canvas->AddComponent<HudPopupSequencer>();
        manager->canvas = canvas->GetComponent<ui::Canvas>();
        hud->manager = manager;
        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        GlobalGameState::SetBattle(battle);
        GlobalGameState::SetWorldPause(std::make_shared<WorldPauseController>());
        window = GameObject::Create("Prompt");
        ui::EnsureRectTransform(window.get());
        window->transform()->SetParent(canvas->transformPtr(), false);
        marker = std::make_shared<HudToggleMarker>(window);
    }
};

TEST(HudToggleMarkerTicks, ThePromptIsForcedHiddenWhileTheGateIsClosed) {
    PromptScene s;
    EXPECT_FALSE(s.marker->IsShown()) << "hidden when made";
    s.marker->SetShown(true);
    Player::Step();
    EXPECT_TRUE(s.marker->IsShown());
    // A busy battle context closes the gate, and the next tick then hides the prompt.
    s.battle->Busy.SetValue(true);
    Player::Step();
    EXPECT_FALSE(s.marker->IsShown()) << "the per-frame rule reads as not shown";
    // SetShown does not ask the gate; only the tick does, so the prompt is visible until the next
    // step.
    s.marker->SetShown(true);
    EXPECT_TRUE(s.marker->IsShown());
    Player::Step();
    EXPECT_FALSE(s.marker->IsShown()) << "shown only until the next tick";
    s.marker->Dispose();
    // The gate is still closed here, so a marker that still ticked would be hidden by the step.
    s.marker->SetShown(true);
    Player::Step();
    EXPECT_TRUE(s.marker->IsShown()) << "disposed: no more ticks";
}

TEST(HudToggleMarkerViewPlace, WithoutABodyThePromptSits230PixelsAboveThePlayer) {
    PromptScene s;
    auto view = s.window->AddComponent<HudToggleMarkerView>();
    const Ref<PlayerController> player = s.AddPlayer(Vector3(1, 2, 0), false);
    const ui::RectTransform* area = s.manager->CanvasRect();
    // Called directly, so the result does not depend on when the view would place itself during a
    // frame.
    view->Place();
    const auto point = HudProjection::ToLocalPoint(Vector3(1, 2, 0), area);
    ASSERT_TRUE(point);
    // The lift is added after the projection, on the canvas and not in the world, so it is the
    // same at any distance from the camera.
    EXPECT_EQ(view->transform()->localPosition(), Vector3(point->x, point->y + HudToggleMarkerView::NoBodyLift, 0));

    // With a body, exactly at the controlled character's overhead anchor.
    chartest::CharacterRig hero("Hero", Vector3(-1, 0, 0));
    auto anchor = GameObject::Create("Anchor");
    anchor->transform()->set_position(Vector3(-1, 3, 0));
    // The anchor is 3 units above the character's own position, so using the wrong one of the two
    // would show in the result.
    hero.character->Components->OverheadAnchor = anchor->transform();
    player->ControlledCharacter = hero.character;
    player->ControlledBody = hero.character->transform();
    view->Place();
    const auto overhead = HudProjection::ToLocalPoint(Vector3(-1, 3, 0), area);
    // No lift is added here, because the anchor already lies above the head.
    EXPECT_EQ(view->transform()->localPosition(), Vector3(overhead->x, overhead->y, 0));
}

}  // namespace hud_windows_test
