// The battle unit widgets: the trailing gauge, the name panel, the unit window from the bundled
// prefab with its name follower, and the caption slot of the unit panel list.
#include "ui/hud/battle/CaptionPanel.h"
#include "ui/hud/battle/UnitGauge.h"
#include "ui/hud/battle/UnitNameFollower.h"
#include "ui/hud/battle/UnitWindow.h"
#include "ui/hud/widgets/UnitNamePanel.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/hud/windows/UnitWindowHandle.h"
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"

#include "src/presentation/HudFixture.h"
#include "support/CharacterStubs.h"

#include "addressables/Addressables.h"
#include "engine/core/Time.h"
#include "ui/Canvas.h"
#include "ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>

namespace unit_widgets_test {

using namespace engine;
using namespace orvane;

// A battle unit with a life of 100 and an overhead anchor 2 units above it.
struct WidgetUnit {
    Ref<GameObject> object;
    Ref<testsupport::RecordingCharacter> character;
    // Shared with the unit's StatusSetup, so a SetValue in a test changes the very stat that the
    // widgets read.
    std::shared_ptr<LifeStat> life = std::make_shared<LifeStat>(0, 100, 100);

    // Without an anchor the bundle still exists but its OverheadAnchor stays empty, which is the
    // case the follower has to survive.
    explicit WidgetUnit(const Vector3& at, bool withAnchor = true) {
        object = GameObject::Create("Unit");
        object->transform()->set_position(at);
        character = object->AddComponent<testsupport::RecordingCharacter>();
        auto profile = object->AddComponent<StatusSetup>();
        profile->Status = life;
        character->Components = std::make_shared<CharacterComponentBundle>();
        character->Components->Component = profile;
        if (withAnchor) {
            auto anchor = GameObject::Create("Anchor");
            anchor->transform()->SetParent(object->transformPtr(), false);
            // The anchor is a child with a local offset, so moving the unit moves it too: a unit
            // at (1, 0, 0) has its anchor at (1, 2, 0).
            anchor->transform()->set_localPosition(Vector3(0, 2, 0));
            character->Components->OverheadAnchor = anchor->transform();
        }
    }
};

// Sets up what the widgets look up for themselves: the HUD with its camera and window loader, the
// battle, and the panel list. The global slots outlive a scene, so the destructor empties them for
// the next one.
struct WidgetScene : orvane::testing::HudScene {
    Ref<UiWindowLoader> loader;
    Ref<BattleUnitPanelList> panels;

    WidgetScene() {
        // Waits until the addressables are ready, because the unit window comes from a bundled
        // prefab.
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        hud->uiCamera = GameObject::Create("UiCamera")->AddComponent<Camera>();
        hud->uiCamera->transform()->set_position(Vector3(0, 0, -10));
        auto object = GameObject::Create("Loader");
        loader = object->AddComponent<UiWindowLoader>();
        loader->canvas = object->AddComponent<ui::Canvas>();
        hud->windowLoader = loader;
        loader->uiCamera = hud->uiCamera;
        GameObject::Create("Battle")->AddComponent<BattleContext>();
        // The list must exist before a name panel or caption wakes, since both enter themselves in
        // it at that moment.
        panels = GameObject::Create("Panels")->AddComponent<BattleUnitPanelList>();
    }
    ~WidgetScene() {
        GlobalGameState::SetUnitPanels({});
        GlobalGameState::SetBattle({});
        GlobalGameState::SetHud({});
    }

    // Both sliders are assigned before Bind, which writes their range and values at once.
    static Ref<UnitGauge> Gauge(const Ref<CharacterBase>& unit) {
        auto object = GameObject::Create("Gauge");
        auto gauge = object->AddComponent<UnitGauge>();
        gauge->mainSlider = GameObject::Create("Main")->AddComponent<ui::Slider>();
        gauge->trailSlider = GameObject::Create("Trail")->AddComponent<ui::Slider>();
        gauge->Bind(unit);
        return gauge;
    }
    // A name panel on its own canvas with a follower child.
    static Ref<UnitNamePanel> NamePanel() {
        auto object = GameObject::Create("NamePanel");
        ui::EnsureRectTransform(object.get());
        auto canvas = object->AddComponent<ui::Canvas>();
        // The object is inactive while the panel is added, so the panel does not wake until
        // SetActive(true), when its canvas and follower are in place. Waking earlier would find
        // both fields empty.
        object->SetActive(false);
        auto panel = object->AddComponent<UnitNamePanel>();
        panel->canvas = canvas;
        panel->follower = GameObject::Create("Follower");
        ui::EnsureRectTransform(panel->follower.get());
        panel->follower->transform()->SetParent(object->transformPtr(), false);
        object->SetActive(true);
        return panel;
    }
    static Vector3 Local(const Ref<GameObject>& o) { return o->transform()->localPosition(); }
};

TEST(UnitGaugeTicks, AHitMovesTheMainBarAtOnceAndTheTrailOnlyAfterTheHitStatesAndAFifthOfASecond) {
    struct Case {
        std::int32_t state;
        bool holds;
    };
    // The first four states hold the trail and state 10 does not. Each gets its own scene, so no
    // timer carries over.
    for (const Case& c : {Case{42, true}, Case{43, true}, Case{47, true}, Case{48, true}, Case{10, false}}) {
        WidgetScene s;
        WidgetUnit unit(Vector3(0, 0, 0));
        // Lowered before the gauge is bound, so both bars start at 80 of 100 and the trail has no
        // older value to drain from.
        unit.life->SetValue(80);
        const Ref<UnitGauge> gauge = WidgetScene::Gauge(unit.character);
        EXPECT_EQ(gauge->mainSlider->maxValue(), 100.0f);
        EXPECT_EQ(gauge->trailSlider->value(), 80.0f);
        Player::Step(15);  // past the hold of the bind frame
        // The state changes before the life does, so the frame that notices the loss already sees
        // the new state.
        unit.character->stateId = c.state;
        unit.life->SetValue(50);
        Player::Step();
        EXPECT_EQ(gauge->mainSlider->value(), 50.0f) << c.state;
        Player::Step(5);
        if (!c.holds) {
            EXPECT_LT(gauge->trailSlider->value(), 80.0f) << "an ordinary state does not hold the trail";
            continue;
        }
        EXPECT_EQ(gauge->trailSlider->value(), 80.0f) << c.state;
        unit.character->stateId = 1;
        // At 60 frames a second, 11 frames are about 0.18 s, just short of the 0.2 s wait, so the
        // trail must still stand at 80.
        Player::Step(11);
        EXPECT_EQ(gauge->trailSlider->value(), 80.0f) << "the trail waits 0.2 s after the hit state";
        int frames = 0;
        // Stops at the first drop, so the value read next shows a single frame of draining: 100 /
        // 60 is about 1.67, which takes the trail from 80 to about 78.33.
        Player::RunUntil([&] { return ++frames > 3 || gauge->trailSlider->value() < 80.0f; }, 3);
        const float draining = gauge->trailSlider->value();
        EXPECT_LE(frames, 3);
        EXPECT_NEAR(80.0f - draining, 100.0f / 60.0f, 1e-3f) << "one full bar per second";
        // From 78.33 down to 50 takes 17 frames at that speed. Thirty frames would reach about 28
        // without a lower limit, so ending at exactly 50 proves the clamp.
        Player::Step(30);
        EXPECT_EQ(gauge->trailSlider->value(), 50.0f) << "and never below the value";
    }
}

TEST(UnitGaugeTicks, AHealRaisesBothBarsAtOnceAndZeroRemovesGaugeAndNamePanel) {
    WidgetScene s;
    WidgetUnit unit(Vector3(0, 0, 0));
    unit.life->SetValue(40);
    const Ref<UnitGauge> gauge = WidgetScene::Gauge(unit.character);
    const Ref<UnitNamePanel> panel = WidgetScene::NamePanel();
    // The gauge and the panel know nothing of each other here; they share the unit, whose life at
    // zero has to remove both.
    panel->Bind(unit.character);
    EXPECT_EQ(s.panels->Panels.size(), 1u) << "the panel joins the list when it wakes";
    Player::Step();
    unit.life->SetValue(90);
    Player::Step();
    EXPECT_EQ(gauge->mainSlider->value(), 90.0f);
    EXPECT_EQ(gauge->trailSlider->value(), 90.0f);

    unit.life->SetValue(0);
    Player::Step(2);
    // The references test false once their objects are destroyed, and the panel must also have
    // left the list.
    EXPECT_FALSE(gauge);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(s.panels->Panels.empty());
}

TEST(UnitNamePanelPlacement, ThePanelFollowsTheAnchorAndKeepsItsPlaceWithoutAUiCamera) {
    WidgetScene s;
    WidgetUnit unit(Vector3(0, 0, 0));
    const Ref<UnitNamePanel> panel = WidgetScene::NamePanel();
    // Checked before Bind: the panel sets up its canvas when it wakes, whether or not it has a
    // unit.
    EXPECT_EQ(panel->canvas->planeDistance(), UiWindowLoader::PlaneDistance);
    EXPECT_EQ(panel->canvas->worldCamera(), s.hud->uiCamera);
    panel->Bind(Ref<CharacterBase>());
    EXPECT_FALSE(panel->unit) << "a null unit is ignored";
    panel->Bind(unit.character);
    EXPECT_EQ(panel->anchor, unit.character->Components->OverheadAnchor);
    // Read without a frame in between, so Bind itself has to place the follower.
    const Vector3 first = WidgetScene::Local(panel->follower);
    EXPECT_NE(first, Vector3(0, 0, 0)) << "placed at once over the head";

    unit.object->transform()->set_position(Vector3(1, 0, 0));
    Player::Step();
    const Vector3 moved = WidgetScene::Local(panel->follower);
    EXPECT_GT(moved.x, first.x);
    // The unit moved along x alone and the camera looks along z, so the height on the canvas must
    // not change.
    EXPECT_EQ(moved.y, first.y);

    // The unit moves once more after the camera is gone. The follower must stay where the last
    // successful frame put it, not jump to zero.
    s.hud->uiCamera = {};
    unit.object->transform()->set_position(Vector3(2, 0, 0));
    Player::Step();
    EXPECT_EQ(WidgetScene::Local(panel->follower), moved);
}

TEST(UnitWindowStart, TheLoadersWindowBindsItsFollowerAndGaugeAndAFollowerWithoutAnchorStaysParked) {
    WidgetScene s;
    WidgetUnit unit(Vector3(0, 0, 0));
    unit.life->SetValue(70);
    s.loader->OpenUnitWindow(unit.character);
    ASSERT_TRUE(s.loader->currentUnitWindow && s.loader->currentUnitWindow->window);
    const Ref<UnitWindow> window = s.loader->currentUnitWindow->window->GetComponent<UnitWindow>();
    ASSERT_TRUE(window);
    // The window binds its handle, gauge and follower when it starts, which needs a frame.
    Player::Step();
    EXPECT_EQ(window->handle, s.loader->currentUnitWindow);
    EXPECT_EQ(window->gauge->unit, unit.character);
    EXPECT_EQ(window->gauge->mainSlider->value(), 70.0f);
    const Ref<UnitNameFollower> follower = window->nameFollower;
    EXPECT_EQ(follower->anchor, unit.character->Components->OverheadAnchor);
    EXPECT_NE(WidgetScene::Local(follower->follower), Vector3(-3000, -3000, 0));
    window->SetVisible(false);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // Shown again so that the follower's frames run for the checks below; on an inactive window
    // the parked position would prove nothing.
    window->SetVisible(true);

    // A null unit drops the anchor and parks the follower at once, without waiting for a frame.
    follower->SetUnit(Ref<CharacterBase>());
    EXPECT_FALSE(follower->anchor);
    EXPECT_EQ(WidgetScene::Local(follower->follower), Vector3(-3000, -3000, 0));
    WidgetUnit headless(Vector3(3, 0, 0), false);
    follower->SetUnit(headless.character);
    // A frame runs with a real unit that has no anchor, to show that the update leaves the
    // follower parked too.
    Player::Step();
    EXPECT_EQ(WidgetScene::Local(follower->follower), Vector3(-3000, -3000, 0)) << "no anchor: parked";
}

TEST(CaptionPanelSlot, TheCaptionTakesTheListsSlotAndNamesTheAcceptedUnit) {
    WidgetScene s;
    auto object = GameObject::Create("Caption");
    // Inactive until the text and canvas are assigned, because waking is what takes the list's
    // slot and sets the sorting order.
    object->SetActive(false);
    auto caption = object->AddComponent<CaptionPanel>();
    caption->captionText = object->AddComponent<ui::TextMeshProUGUI>();
    caption->canvas = object->AddComponent<ui::Canvas>();
    object->SetActive(true);
    EXPECT_EQ(s.panels->Header, caption);
    EXPECT_EQ(caption->canvas->sortingOrder(), UiWindowLoader::SortingOrder);
    caption->SetText("Hollow Sentinel");
    EXPECT_EQ(caption->captionText->text(), "Hollow Sentinel");
    s.panels->DestroyHeader();
    // The destruction is given a frame to finish before both references are expected to be empty.
    Player::Step();
    EXPECT_FALSE(caption);
    EXPECT_FALSE(s.panels->Header);
}

}  // namespace unit_widgets_test
