// The HUD's status gauges, the charge gauge and the automatic panel host.
#include "ui/hud/gauges/AnimationOneShot.h"
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/popups/EffectPopupQueue.h"
#include "ui/hud/gauges/FullChargeGauge.h"
#include "ui/hud/HudStatusPanel.h"
#include "ui/hud/gauges/PrimaryStatusGauge.h"
#include "ui/hud/gauges/SecondaryStatusGauge.h"

#include "gameplay/stats/ModifiedFloatStat.h"
#include "gameplay/stats/ModifiedStat.h"
#include "character/status/StatusSetup2.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "src/presentation/EventUiFixture.h"
#include "src/presentation/HudFixture.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "ui/Image.h"
#include "ui/Slider.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace status_gauges_test {

using namespace engine;
using namespace orvane;

// A HUD scene whose active body has a primary range of 0..100 and a secondary range of 0..1, and a
// player controlling a character.
struct GaugeScene : orvane::testing::HudScene {
    // The gauges never receive this body directly. They reach it through the registry, so clearing
    // the registry entry hides it from them while the scene still holds it.
    Ref<CharacterComponent> body;
    // Minimum, maximum and current value: the primary range starts full, so a gauge's first frame
    // shows 100 / 100 = 1.0.
    std::shared_ptr<LifeStat> primary = std::make_shared<LifeStat>(0, 100, 100);
    // Starts at 0.3, so a later 0.5 is a rise and a 0.4 after it is a fall.
    std::shared_ptr<StaminaStat> secondary = std::make_shared<StaminaStat>(0.0f, 1.0f, 0.3f);
    Ref<PlayerController> player;
    Ref<chartest::TestCharacter> character;

    GaugeScene() {
        body = GameObject::Create("ActiveBody")->AddComponent<CharacterComponent>();
        // The body shares these two stat objects with the scene, so a SetValue on primary or
        // secondary in a test is what the gauge reads in the next frame.
        body->Status = primary;
        body->Stamina = secondary;
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body;
        // A current quest is a precondition for the primary gauge: with none set, its bars keep
        // their last value.
        QuestProgress::Create();
        player = AddPlayer(Vector3(0, 0, 0));
        // Keeps a typed handle on the first character so that tests can write its state. It does
        // not follow a later change of ControlledCharacter.
        character = player->ControlledCharacter.As<chartest::TestCharacter>();
    }

    static Ref<ui::Slider> Slider(const char* name) { return GameObject::Create(name)->AddComponent<ui::Slider>(); }
};

TEST(PrimaryStatusGaugeTicks, ThreeHitsATenthApartHoldTheTrailUntilAFifthAfterTheLast) {
    GaugeScene s;
    auto gauge = GameObject::Create("Gauge")->AddComponent<PrimaryStatusGauge>();
    gauge->mainSlider = GaugeScene::Slider("Main");
    gauge->trailSlider = GaugeScene::Slider("Trail");
    // The first frame brings both bars to the full value. The checks below compare the trail with
    // 1.0, so the test stops here if that start is not reached.
    Player::Step();
    ASSERT_FLOAT_EQ(gauge->trailSlider->value(), 1.0f);

    // Each round takes 1 + 5 = 6 frames, a tenth of a second, so the next hit arrives inside the
    // fifth of a second for which the trail holds.
    for (int value : {80, 60, 40}) {
        s.primary->SetValue(value);
        // The state is 42 only for the frame in which the value falls and goes back to -1 before
        // the next five, so each round presents a fresh change into it.
        s.character->state = 42;
        Player::Step();
        EXPECT_FLOAT_EQ(gauge->mainSlider->value(), value / 100.0f) << "the main bar follows at once";
        s.character->state = -1;
        Player::Step(5);
        // In the third round this check comes 17 frames, about 0.28 s, after the first hit. A hold
        // counted from the first hit would be over by then, so 1.0 shows that later hits restart
        // it.
        EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 1.0f) << "the trail holds while hits come";
    }
    Player::Step(5);  // 0.18 s after the last hit
    EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 1.0f);
    // Now 14 frames, about 0.23 s, have passed since the last hit: the hold is over but the slide
    // is not, so the trail must lie strictly between 1.0 and 0.4.
    Player::Step(3);
    EXPECT_LT(gauge->trailSlider->value(), 1.0f) << "sliding";
    EXPECT_GT(gauge->trailSlider->value(), 0.4f);
    // Twelve more frames are enough to end the slide. The trail has to stop exactly on the main
    // bar's 40 / 100 and not run below it.
    Player::Step(12);
    EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(gauge->mainSlider->value(), 0.4f);
}

TEST(PrimaryStatusGaugeTicks, AFallToZeroWithoutAHitSlidesTheTrailAFifthLater) {
    GaugeScene s;
    auto gauge = GameObject::Create("Gauge")->AddComponent<PrimaryStatusGauge>();
    gauge->mainSlider = GaugeScene::Slider("Main");
    gauge->trailSlider = GaugeScene::Slider("Trail");
    Player::Step();
    // The character's state is left alone here, so the fall in value is the only thing that can
    // start the hold.
    s.primary->SetValue(0);
    // 11 frames are about 0.18 s, just short of the hold's end; the 16 after them bring the total
    // to 0.45 s, enough for a slide over the whole bar.
    Player::Step(11);
    EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 1.0f) << "the trail holds for a fifth of a second";
    Player::Step(16);
    EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 0.0f) << "then slides down, the stopwatch started by the fall";
}

TEST(PrimaryStatusGaugeTicks, ASwitchOfTheControlledCharacterSnapsBothBars) {
    GaugeScene s;
    auto gauge = GameObject::Create("Gauge")->AddComponent<PrimaryStatusGauge>();
    gauge->mainSlider = GaugeScene::Slider("Main");
    gauge->trailSlider = GaugeScene::Slider("Trail");
    Player::Step(2);
    s.primary->SetValue(50);
    // The value and the character change between the same two frames. An ordinary fall to 50 would
    // leave the trail at 1.0 for now, so a trail of 0.5 can only come from the snap.
    s.player->ControlledCharacter = GameObject::Create("Other")->AddComponent<chartest::TestCharacter>();
    Player::Step();
    EXPECT_FLOAT_EQ(gauge->mainSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 0.5f);
    // The remembered trail value has to move along with the slider.
    EXPECT_FLOAT_EQ(gauge->lastTrail, 0.5f);
}

TEST(PrimaryStatusGaugeTicks, NothingMovesWithoutAnActiveBodyOrAQuest) {
    GaugeScene s;
    auto gauge = GameObject::Create("Gauge")->AddComponent<PrimaryStatusGauge>();
    // No trail slider is set, so this also runs the gauge with that reference empty.
    gauge->mainSlider = GaugeScene::Slider("Main");
    Player::Step();
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
    s.primary->SetValue(10);
    Player::Step();
    EXPECT_FLOAT_EQ(gauge->mainSlider->value(), 1.0f) << "the last value stays";
    // The body is back and its value is still 10, so the bar would drop to 0.1 if the missing
    // quest did not hold it. Each condition is thus tested alone.
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = s.body;
    GlobalGameState::SetCurrentQuest(nullptr);
    Player::Step();
    EXPECT_FLOAT_EQ(gauge->mainSlider->value(), 1.0f);
}

TEST(SecondaryStatusGaugeTicks, TheTrailRisesWithTheValueButKeepsTheHigherOne) {
    GaugeScene s;
    auto gauge = GameObject::Create("Gauge")->AddComponent<SecondaryStatusGauge>();
    gauge->mainSlider = GaugeScene::Slider("Main");
    gauge->trailSlider = GaugeScene::Slider("Trail");
    gauge->indicator = GameObject::Create("Indicator");
    Player::Step();
    // From 0.3 to 0.5: a rise lifts both bars in the same frame. The fall to 0.4 then moves only
    // the main bar and leaves the trail at 0.5.
    s.secondary->SetValue(0.5f);
    Player::Step();
    EXPECT_FLOAT_EQ(gauge->mainSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 0.5f);
    s.secondary->SetValue(0.4f);
    Player::Step();
    EXPECT_FLOAT_EQ(gauge->mainSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(gauge->trailSlider->value(), 0.5f);
    EXPECT_TRUE(gauge->indicator->activeSelf());
    // The indicator is tied to the value: on at 0.4, off at exactly 0.
    s.secondary->SetValue(0.0f);
    Player::Step();
    EXPECT_FALSE(gauge->indicator->activeSelf());
}

TEST(FullChargeGaugeTicks, FullExactlyAtTheMaximumAndEmptyWithoutOne) {
    GaugeScene s;
    auto soul = GameObject::Create("Soul")->AddComponent<StatusSetup2>();
    Player::Step();  // the soul sets itself up
    // Assigned after the step above, so the component's own set-up has already run when the test's
    // range takes its place.
    auto range = std::make_shared<SoulGaugeStat>(0, 100, 99);
    soul->Gauge = range;
    GlobalGameState::SetStatusSetup(soul);

    // The smallest controller the gauge can drive: one state and one Bool. The parameter's name
    // has to match FullChargeGauge::FullParameter, or the GetBool checks below could not see the
    // flag.
    const auto controller = AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "Charge", "parameters": [{"name": "IsFull", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})"));
    auto glow = GameObject::Create("Glow");
    auto animator = glow->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    auto sparkA = GameObject::Create("SparkA");
    auto sparkB = GameObject::Create("SparkB");
    // The gauge is never handed the sparks. It finds them as children of the animator's object, so
    // the parenting is what makes them switch on and off.
    sparkA->transform()->SetParent(glow->transformPtr(), false);
    sparkB->transform()->SetParent(glow->transformPtr(), false);

    auto gauge = GameObject::Create("Charge")->AddComponent<FullChargeGauge>();
    gauge->animator = animator;
    gauge->fill = GameObject::Create("Fill")->AddComponent<ui::Image>();
    Player::Step();
    EXPECT_FALSE(gauge->isFull.Value());
    EXPECT_FALSE(sparkA->activeSelf());
    // 99 of 100 fills the image to 0.99 and still does not count as full.
    EXPECT_NEAR(gauge->fill->fillAmount(), 0.99f, 1e-6f);

    range->SetValue(100);
    Player::Step();
    EXPECT_TRUE(gauge->isFull.Value());
    EXPECT_TRUE(sparkA->activeSelf() && sparkB->activeSelf());
    EXPECT_TRUE(animator->GetBool(FullChargeGauge::FullParameter));

    // The value goes down before the maximum, so it never lies above its own range.
    range->SetValue(0);
    range->SetMaximum(0);
    Player::Step();
    EXPECT_FLOAT_EQ(gauge->fill->fillAmount(), 0.0f) << "no maximum: empty, not a division by zero";
    // Value and maximum are now both 0, so a bare comparison of the two would report full. A
    // maximum of 0 has to be ruled out separately.
    EXPECT_FALSE(gauge->isFull.Value());
    EXPECT_FALSE(animator->GetBool(FullChargeGauge::FullParameter));
}

TEST(AutoHudPanelTicks, DuringAnEventThePanelShowsOnlyWhenTheHudShowsDuringEvents) {
    GaugeScene s;
    auto panelPrefab = GameObject::CreateAsset("Panel");
    // The host gets only the prefab and makes its own instance, which is why the test picks up
    // panelInstanceA after the first frames.
    s.hud->hudPanel->panelPrefabA = Ref<GameObject>(panelPrefab.get());
    auto canvasObject = GameObject::Create("PanelCanvas");
    auto canvas = canvasObject->AddComponent<ui::Canvas>();
    canvasObject->transform()->SetParent(s.hud->hudPanel->transformPtr(), false);
    auto inactiveObject = GameObject::Create("InactiveCanvas");
    auto inactiveCanvas = inactiveObject->AddComponent<ui::Canvas>();
    inactiveObject->transform()->SetParent(s.hud->hudPanel->transformPtr(), false);
    // Deactivated before the first frame, so the host meets this canvas already inactive when it
    // binds the camera.
    inactiveObject->SetActive(false);
    s.hud->hudPanel->uiCamera = s.camera;
    auto popupPanel = GameObject::Create("PopupPanel");
    s.queue->panelA = popupPanel;
    s.queue->statusPanel = GameObject::Create("StatusPanel")->AddComponent<HudStatusPanel>();
    Player::Step(2);
    const Ref<GameObject> panel = s.hud->hudPanel->panelInstanceA;
    ASSERT_TRUE(panel);
    EXPECT_EQ(canvas->renderMode(), ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->planeDistance(), AutoHudPanel::PlaneDistance);
    EXPECT_EQ(canvas->sortingOrder(), AutoHudPanel::SortingOrder);
    EXPECT_EQ(canvas->worldCamera(), s.camera);
    EXPECT_FALSE(inactiveCanvas->worldCamera()) << "only the active canvases are bound";
    EXPECT_NE(inactiveCanvas->renderMode(), ui::RenderMode::ScreenSpaceCamera);

    struct Case {
        bool hidden, activeBody, event, visibleDuringEvents, shown;
    };
    // The cases follow one rule: shown when not hidden, with an active body, and either no event
    // running or the HUD visible during events. The second and third differ only in that last
    // flag.
    for (const Case& c : {Case{false, true, false, false, true}, Case{false, true, true, false, false},
                          Case{false, true, true, true, true}, Case{true, true, false, false, false},
                          Case{false, false, false, false, false}}) {
        // Every case writes all four inputs, so none depends on what the one before it left
        // behind.
        s.hud->hudPanel->hidden = c.hidden;
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = c.activeBody ? s.body : Ref<CharacterComponent>();
        EventScriptPlayer::Instance()->SetPlaying(c.event);
        s.hud->sharedState->VisibleDuringEvents = c.visibleDuringEvents;
        Player::Step();
        // On failure the four inputs print as digits: 0110 is not hidden, active body, event
        // running, not visible during events.
        EXPECT_EQ(panel->activeSelf(), c.shown) << c.hidden << c.activeBody << c.event << c.visibleDuringEvents;
        EXPECT_EQ(popupPanel->activeSelf(), c.shown);
        EXPECT_EQ(s.queue->statusPanel->gameObject()->activeSelf(), c.shown);
    }
    EventScriptPlayer::Instance()->SetPlaying(false);
}

TEST(AnimationOneShotTicks, TheObjectGoesOnceItsStateHasPlayedThrough) {
    // This test builds no HUD scene, so it sets the frame rate itself. At 60 frames a second the
    // 0.25 s state lasts 15 frames: 10 fall short of it and 20 go past it.
    Player::SetFrameRate(60);
    const auto controller = orvane::testing::OneShotController(0.25f);
    auto object = GameObject::Create("Burst");
    auto shot = object->AddComponent<AnimationOneShot>();
    shot->animator = orvane::testing::AddAnimator(object.get(), controller);
    Player::Step(10);
    EXPECT_TRUE(object) << "still playing";
    Player::Step(10);
    // The Ref turns false once its object is destroyed, so the handle itself is the check.
    EXPECT_FALSE(object);
}

}  // namespace status_gauges_test
