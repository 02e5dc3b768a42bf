// The objective guide on the virtual clock: the goal marker's model and marker, the route exit's
// model and marker, and the side arrow, over a field with the main camera at (0, 1, -10) looking
// along +z.
#include "ui/hud/guide/DirectionArrowModel.h"
#include "ui/hud/guide/DirectionArrowView.h"
#include "ui/hud/guide/ObjectiveMarker.h"
#include "ui/hud/guide/ObjectiveTargetModel.h"
#include "ui/hud/guide/RouteExitMarker.h"
#include "ui/hud/guide/RouteExitModel.h"
#include "ui/hud/parts/ObjectiveGuide.h"

#include "boot/scenes/MapGraphHost.h"
#include "boot/scenes/SceneDirector.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/map/MapRouteGraph.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/windows/UiWindowFactory.h"
#include "ui/hud/windows/UiWindowPool.h"

#include "src/presentation/HudFixture.h"
#include "support/Expectations.h"
#include "support/UiObjects.h"

#include "engine/Engine.h"
#include "engine/core/ScriptableObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace objective_guide_test {

using namespace engine;
using namespace orvane;

// The HUD with a manager on its canvas, a guide whose windows are plain objects (the guide's own
// object stays inactive, so its start does not run) and an area whose pending target is the
// placed character 32's script, or the event point whose condition gives result id 12.
struct GuideScene : orvane::testing::HudScene {
    // Kept as a member so that a test can project points with the same canvas as the markers do.
    Ref<HudPopupSequencer> manager;
    Ref<ObjectiveGuide> guide;
    Ref<AreaDefinitionAsset> area;

    // Builds the canvas and manager first, then the guide, then the area. The globals set here are
    // read by the models when they tick, so a test may still change the area or move a character
    // between ticks.
    GuideScene() {
        ui::EnsureRectTransform(canvas.get());
        manager = canvas->AddComponent<HudPopupSequencer>();
        manager->canvas = canvas->GetComponent<ui::Canvas>();
        hud->manager = manager;
        GlobalGameState::SetSceneObjects(directory);

        auto guideObject = GameObject::Create("Guide");
        // Inactive before the component is added; activating it would run the guide's start, which
        // opens windows of its own in place of the plain ones below.
        guideObject->SetActive(false);
        guide = guideObject->AddComponent<ObjectiveGuide>();
        guide->ObjectiveWindow = GameObject::Create("ObjectiveWindow");
        guide->ExitWindow = GameObject::Create("ExitWindow");
        guide->ArrowWindow = GameObject::Create("ArrowWindow");
        hud->objectiveGuideSlot = guide;

        area = ScriptableObject::CreateInstance<AreaDefinitionAsset>();
        CharacterScriptEntry talk;
        // A target name is matched against script names: "Talk" leads to character 32, the primary
        // way, and "Gate" to the event point with id 12, the secondary way. Neither id has a
        // character in the scene until a test places one.
        talk.Script = Script("Talk");
        area->PlacedCharacters = {PlacedCharacterEntry(Vector3(), Vector3(), Vector3(), 32, 0, false, {talk}, {}, {})};
        AreaEventEntry point;
        point.Script = Script("Gate");
        point.Conditions = {AreaEventCondition(12, 0, {}, {}, {}, {}, {}, {}, {})};
        area->EventEntries = std::vector<AreaEventEntry>{point};
        GlobalGameState::SetCurrentArea(area);
    }
    // The globals outlive the scene object, so they are emptied here to keep the next test from
    // meeting this one's area, graph or HUD. The guide is tested first because a test may have
    // destroyed it.
    ~GuideScene() {
        if (guide) guide->Dispose();
        GlobalGameState::SetCurrentArea({});
        GlobalGameState::SetMapGraph({});
        GlobalGameState::SetHud({});
    }

    // The asset's name is what the objective target name is compared with.
    static Ref<EventScriptAsset> Script(const std::string& name) {
        auto script = ScriptableObject::CreateInstance<EventScriptAsset>();
        script->SetName(name);
        return script;
    }

    // The registry takes the id as text, so character 32 is registered under "32".
    Ref<chartest::TestCharacter> Character(int64_t id, const Vector3& at) {
        auto object = GameObject::Create("Goal" + std::to_string(id));
        object->transform()->set_position(at);
        auto character = object->AddComponent<chartest::TestCharacter>();
        directory->Registry->RegisterCharacter(character, std::to_string(id));
        return character;
    }

    // The guide holds the model as it would after a real start, so disposing the guide in the
    // destructor also ends the model's ticking.
    std::shared_ptr<ObjectiveTargetModel> TargetModel() {
        guide->TargetModel = std::make_shared<ObjectiveTargetModel>(guide);
        return guide->TargetModel;
    }

    // Once the host is added, the graph can be had from RouteExitModel::CurrentGraph(); tests that
    // set an exit have to call this first.
    Ref<MapGraphHost> Graph() { return GameObject::Create("MapGraph")->AddComponent<MapGraphHost>(); }
};

TEST(ObjectiveTargetModel, ThePrimaryTargetShowsTheWindowOnlyWhileOnScreenUnsuppressedAndUntagged) {
    GuideScene s;
    // Straight ahead of the camera at a distance of 10, so in the middle of the view.
    const auto goal = s.Character(32, Vector3(0, 1, 0));
    GameState::ObjectiveTargetName.SetValue("Talk");
    const auto model = s.TargetModel();

    model->Tick();
    EXPECT_TRUE(s.guide->IsObjectiveWindowShown());
    EXPECT_EQ(model->GoalCharacter.Value(), Ref<CharacterBase>(goal));

    // 100 to the side at a distance of 10 is about 84 degrees off the camera's axis, far out of
    // view.
    goal->transform()->set_position(Vector3(100, 1, 0));
    model->Tick();
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown()) << "off screen";
    EXPECT_EQ(model->GoalCharacter.Value(), Ref<CharacterBase>(goal)) << "still the goal";

    // Back in view, so that the suppression is the only reason left to hide the window.
    goal->transform()->set_position(Vector3(0, 1, 0));
    GameState::GuideSuppressed = true;
    model->Tick();
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown()) << "suppressed";
    // Lifted before the tag is set, so that the next hidden window is due to the tag alone.
    GameState::GuideSuppressed = false;

    goal->gameObject()->set_tag(ObjectiveTargetModel::HiddenTag);
    model->Tick();
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown()) << "tagged";
}

TEST(ObjectiveTargetModel, APrimaryIdWithoutACharacterStopsTheTickAndTheSecondaryIsNotTried) {
    GuideScene s;
    s.Character(12, Vector3(0, 1, 0));  // the secondary id's character, on screen
    // Now both ways match the name "Talk". Id 32 comes first and has no character, so the model
    // has to stop there although id 12 has one in view.
    s.area->EventEntries->front().Script = GuideScene::Script("Talk");
    GameState::ObjectiveTargetName.SetValue("Talk");
    const auto model = s.TargetModel();
    // Shown by hand, so that the false below proves that the tick hid it.
    s.guide->SetObjectiveWindowShown(true);

    model->Tick();
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown());
    EXPECT_FALSE(model->GoalCharacter.Value());

    // Without the primary the secondary one counts.
    s.area->PlacedCharacters.clear();
    // The area remembers what it looked up; without this the removed character 32 could still be
    // found.
    s.area->ClearCache();
    model->Tick();
    EXPECT_TRUE(s.guide->IsObjectiveWindowShown());
    EXPECT_TRUE(model->GoalCharacter.Value());
}

TEST(ObjectiveTargetModel, AClosedGateClearsTheGoalAndHidesTheWindowEveryFrame) {
    GuideScene s;
    s.Character(32, Vector3(0, 1, 0));
    GameState::ObjectiveTargetName.SetValue("Talk");
    const auto model = s.TargetModel();
    Player::Step();  // the model ticks itself
    ASSERT_TRUE(s.guide->IsObjectiveWindowShown());

    s.guide->CanShow = false;
    Player::Step();
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown());
    EXPECT_FALSE(model->GoalCharacter.Value());
    // Nothing about the gate changes here, so a model that acted only on the change would leave
    // the window showing.
    s.guide->SetObjectiveWindowShown(true);
    Player::Step();
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown());
}

TEST(ObjectiveTargetModel, WhileTheSceneDirectorSwitchesTheModelFreezes) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    GuideScene s;
    const auto goal = s.Character(32, Vector3(0, 1, 0));
    GameState::ObjectiveTargetName.SetValue("Talk");
    const auto model = s.TargetModel();
    model->Tick();
    ASSERT_TRUE(s.guide->IsObjectiveWindowShown());

    const auto director = SceneDirector::Instance();
    ASSERT_TRUE(director);
    director->SwitchScene(SwitchRequest{"NoSuchScene", nullptr, "", "", ""});
    ASSERT_TRUE(director->IsBusy());
    // Either of these two changes would hide the window in a normal tick: the goal leaves the view
    // and the gate closes. Both have to go unnoticed while the director is busy.
    goal->transform()->set_position(Vector3(100, 1, 0));
    s.guide->CanShow = false;
    model->Tick();
    EXPECT_TRUE(s.guide->IsObjectiveWindowShown()) << "no change while switching";
    EXPECT_EQ(model->GoalCharacter.Value(), Ref<CharacterBase>(goal));
}

TEST(ObjectiveTargetModel, TheSpecialSceneShowsItsNamedObjectAndAMissingAreaChangesNothing) {
    GuideScene s;
    const auto model = s.TargetModel();
    // The goal is found by its object name here, without a character or a target name; the stage
    // value and the map id both have to match.
    auto special = GameObject::Create(ObjectiveTargetModel::SpecialGoalName);
    GameState::StageValue = ObjectiveTargetModel::SpecialStageValue;
    GlobalGameState::SetCurrentMapId(ObjectiveTargetModel::SpecialMapId);
    model->Tick();
    EXPECT_TRUE(s.guide->IsObjectiveWindowShown());
    EXPECT_EQ(model->GoalObject.Value(), special);

    // Another map id ends the special case. With no target name set there is no other goal, so the
    // window is hidden, but the object stays in the property.
    GlobalGameState::SetCurrentMapId(14);
    model->Tick();
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown());
    EXPECT_EQ(model->GoalObject.Value(), special) << "only ever replaced";

    GlobalGameState::SetCurrentArea({});
    // Shown by hand again: without an area the tick returns before it touches the window, so the
    // window stays.
    s.guide->SetObjectiveWindowShown(true);
    model->Tick();
    EXPECT_TRUE(s.guide->IsObjectiveWindowShown());
}

TEST(ObjectiveTargetModel, TheViewportBordersCountAsOnScreen) {
    struct Case {
        Vector3 point;
        bool inside;
    };
    // Viewport points run from 0 to 1 in x and y, and both ends count as inside; 0.001 beyond
    // either end is already out. The z of 5 lies in front of the camera throughout.
    for (const Case& c : {Case{{0, 0, 5}, true}, Case{{1, 1, 5}, true}, Case{{0, 1, 5}, true}, Case{{0.5f, 0.5f, 5}, true},
                          Case{{-0.001f, 0.5f, 5}, false}, Case{{0.5f, 1.001f, 5}, false}})
        EXPECT_EQ(ObjectiveTargetModel::IsInViewport(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(ObjectiveTargetModel, TrySetTargetRefusesIdsBelowOneAndAMissingGuide) {
    GuideScene s;
    const auto model = s.TargetModel();
    EXPECT_FALSE(model->TrySetTarget(0));
    // The result tells that the id was taken up, not that a goal was found; the hidden window
    // shows the difference.
    EXPECT_TRUE(model->TrySetTarget(77)) << "no character under it, still true";
    EXPECT_FALSE(s.guide->IsObjectiveWindowShown());
    // Destroyed at once and not at the end of the frame, so the model's reference to the guide is
    // already empty in the next call.
    Object::DestroyImmediate(s.guide->gameObject().get());
    EXPECT_FALSE(model->TrySetTarget(32));
}

TEST(ObjectiveMarker, CharactersAndObjectsSitTheirLiftAboveTheAnchor) {
    GuideScene s;
    auto markerObject = testsupport::UiObject("Marker");
    auto marker = markerObject->AddComponent<ObjectiveMarker>();
    const auto goal = s.Character(32, Vector3(1, 1, 0));
    // The anchor is 2 above the character at (1, 1, 0), so it sits at (1, 3, 0) in the world.
    auto anchor = GameObject::Create("Anchor");
    anchor->transform()->SetParent(goal->transform().get(), false);
    anchor->transform()->set_localPosition(Vector3(0, 2, 0));
    goal->Components = std::make_shared<CharacterComponentBundle>();
    goal->Components->OverheadAnchor = anchor->transform();
    // The expected point comes from the same projection that the HUD uses, which leaves the lift
    // as the only thing under test.
    const Vector2 point = *HudProjection::ToLocalPoint(anchor->transform()->position(), s.manager->CanvasRect());

    marker->SetCharacterTarget(goal);
    EXPECT_NEAR(marker->transform()->localPosition().y, point.y + 300.0f, 1e-3f);
    EXPECT_NEAR(marker->transform()->localPosition().x, point.x, 1e-3f);

    auto thing = GameObject::Create("Thing");
    // The same world position as the anchor, so the same projected point serves; an object is
    // lifted by 500 where a character gets 300.
    thing->transform()->set_position(Vector3(1, 3, 0));
    marker->SetObjectTarget(thing);
    EXPECT_NEAR(marker->transform()->localPosition().y, point.y + 500.0f, 1e-3f);
    marker->SetObjectTarget({});
    EXPECT_FALSE(marker->overCharacter) << "none is ignored";

    // Only size class 1 gets the larger lift; 0, 2 and even a negative value fall back to 300.
    for (const auto& [size, lift] : {std::pair{1, 400.0f}, {0, 300.0f}, {2, 300.0f}, {-1, 300.0f}})
        EXPECT_EQ(ObjectiveMarker::LiftFor(size), lift) << size;

    // A large character by its status record: 400 above the anchor.
    auto component = goal->gameObject()->AddComponent<CharacterComponent>();
    // The size is reached by a chain: the character's bundle gives the component, its calculator
    // gives id 32, and the registry gives the status under that id. A missing link would leave the
    // lift at 300.
    component->Owner = goal;
    component->Calculator->SetCharacterId(32);
    goal->Components->Component = component;
    auto status = std::make_shared<CharacterStatus>();
    status->CharaId = 32;
    status->SizeClass = 1;
    CharacterStatusRegistry::Instance()->RegisterStatus(32, status);
    // Set again now that the record exists, so that the marker is placed with the new lift.
    marker->SetCharacterTarget(goal);
    EXPECT_NEAR(marker->transform()->localPosition().y, point.y + 400.0f, 1e-3f);
}

TEST(RouteExitModel, TheExitWindowShowsWhileTheExitIsOnScreenAndTheExitIsKept) {
    GuideScene s;
    s.Graph();
    auto exit = GameObject::Create("Exit");
    exit->transform()->set_position(Vector3(0, 1, 0));
    RouteExitModel::CurrentGraph()->GuideTarget.SetValue(exit);
    RouteExitModel model(s.guide);

    model.Tick();
    EXPECT_TRUE(s.guide->IsExitWindowShown());
    EXPECT_EQ(model.Exit.Value(), exit);
    // Out of view the window goes but the exit stays in the property, as something other than the
    // marker may still need it, such as a direction to point in.
    exit->transform()->set_position(Vector3(-100, 1, 0));
    model.Tick();
    EXPECT_FALSE(s.guide->IsExitWindowShown());
    EXPECT_EQ(model.Exit.Value(), exit);
    // The gate is closed and the exit brought back into view, so the closed gate is the only cause
    // of the hidden window.
    s.guide->CanShow = false;
    exit->transform()->set_position(Vector3(0, 1, 0));
    model.Tick();
    EXPECT_FALSE(s.guide->IsExitWindowShown());
}

// The HUD outlives the scene, so a map switch can leave a few frames without a graph: the tick
// warns once per gap, leaves the window alone, and takes up the new map's graph when it comes.
TEST(RouteExitModel, WithoutAMapGraphTheTickWarnsOnceAndResumesWithTheNextGraph) {
    GuideScene s;
    RouteExitModel model(s.guide);
    // Shown by hand, so that a tick without a graph would be caught if it hid the window.
    s.guide->SetExitWindowShown(true);
    // Three frames without a graph may give one warning only.
    Player::Step(3);
    EXPECT_EQ(support::CountLogged(LogType::Warning, RouteExitModel::NoGraphLog), 1u);
    EXPECT_FALSE(model.Subscriptions.IsDisposed());
    EXPECT_TRUE(s.guide->IsExitWindowShown()) << "left as it was";

    const auto host = s.Graph();
    auto exit = GameObject::Create("Exit");
    // Placed out of view on purpose: the window still shows from before, so its hiding proves that
    // the ticks work again.
    exit->transform()->set_position(Vector3(-100, 1, 0));
    RouteExitModel::CurrentGraph()->GuideTarget.SetValue(exit);
    Player::Step();
    EXPECT_EQ(model.Exit.Value(), exit);
    EXPECT_FALSE(s.guide->IsExitWindowShown()) << "off screen";

    GlobalGameState::SetMapGraph({});
    // The warning has to be armed again by the graph in between: two more frames add exactly one
    // to the count.
    Player::Step(2);
    EXPECT_EQ(support::CountLogged(LogType::Warning, RouteExitModel::NoGraphLog), 2u) << "a second gap";
}

TEST(RouteExitMarker, TheMarkerTakesTheOffsetAndTheRollReplacesOnlyTheZAngle) {
    GuideScene s;
    s.Graph();
    MapRouteGraph& graph = *RouteExitModel::CurrentGraph();
    // The offset and the roll come from the graph, not from the marker, and are set before the
    // target so that the first placement already uses them.
    graph.GuideOffset.SetValue(Vector3(10, -20, 3));
    graph.GuideValue.SetValue(90.0f);
    auto markerObject = testsupport::UiObject("ExitMarker");
    markerObject->transform()->SetParent(s.canvas->transformPtr(), false);
    // Tilts about x and y that the roll must leave alone; only the z angle may become 90.
    markerObject->transform()->set_eulerAngles(Vector3(10, 20, 0));
    auto marker = markerObject->AddComponent<RouteExitMarker>();
    auto exit = GameObject::Create("Exit");
    exit->transform()->set_position(Vector3(2, 1, 0));

    marker->SetTarget(exit);
    const Vector2 point = *HudProjection::ToLocalPoint(exit->transform()->position(), s.manager->CanvasRect());
    const Vector3 at = marker->transform()->localPosition();
    EXPECT_NEAR(at.x, point.x + 10.0f, 1e-3f);
    // The marker's own lift of 240 and the graph's offset add up: 240 - 20 = 220 above the
    // projected point. The z is the offset's 3 alone, since the projection gives only x and y.
    EXPECT_NEAR(at.y, point.y + 240.0f - 20.0f, 1e-3f);
    EXPECT_NEAR(at.z, 3.0f, 1e-3f);
    const Vector3 angles = marker->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 20.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 90.0f, 1e-3f);
}

TEST(DirectionArrowModel, TheGoalSidePicksTheDirectionAndAShownMarkerHidesTheArrow) {
    GuideScene s;
    s.Graph();
    DirectionArrowModel model;
    auto exit = GameObject::Create("Exit");
    RouteExitModel::CurrentGraph()->GuideTarget.SetValue(exit);
    // Both markers have to be hidden first, because a visible one hides the arrow and the
    // direction could not be seen.
    s.guide->SetObjectiveWindowShown(false);
    s.guide->SetExitWindowShown(false);

    struct Case {
        float goalX;
        int32_t direction;
    };
    // A goal level with the player counts as right: 0 gives 1, and only a goal further left, such
    // as -0.5, gives -1.
    for (const Case& c : {Case{3, 1}, Case{0, 1}, Case{-0.5f, -1}}) {  // the player counts as x 0 here
        exit->transform()->set_position(Vector3(c.goalX, 1, 0));
        model.Tick();
        EXPECT_TRUE(s.guide->ArrowWindow->activeSelf()) << c.goalX;
        EXPECT_EQ(model.Direction.Value(), c.direction) << c.goalX;
    }

    s.guide->SetObjectiveWindowShown(true);
    model.Tick();
    EXPECT_FALSE(s.guide->ArrowWindow->activeSelf());
    // Hidden again before gameplay is suspended, so that each reason to hide the arrow is tried on
    // its own.
    s.guide->SetObjectiveWindowShown(false);
    GlobalGameState::SetIsGameplaySuspended(true);
    model.Tick();
    EXPECT_FALSE(s.guide->ArrowWindow->activeSelf());
    GlobalGameState::SetIsGameplaySuspended(false);

    RouteExitModel::CurrentGraph()->GuideTarget.SetValue({});
    model.Tick();
    EXPECT_FALSE(s.guide->ArrowWindow->activeSelf()) << "no goal at all";
    // The -1 is left from the last case above: without a goal the model hides the arrow and does
    // not touch the direction.
    EXPECT_EQ(model.Direction.Value(), -1) << "kept";
}

TEST(DirectionArrowView, NegativeGoesLeftAndTurnedEverythingElseRight) {
    auto object = testsupport::UiObject("Arrow");
    auto view = object->AddComponent<DirectionArrowView>();
    view->arrow = Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(object->transformPtr()));
    // Left is the mirror of right, -786.5 against 786.5, at the same height of 44, and the picture
    // is turned by 180 degrees. A direction of 0 goes with the right side.
    for (const auto& [d, x, z] : {std::tuple{-1.0f, -786.5f, 180.0f}, {0.0f, 786.5f, 0.0f}, {1.0f, 786.5f, 0.0f}}) {
        view->Apply(d);
        EXPECT_FLOAT_EQ(view->arrow->anchoredPosition().x, x) << d;
        EXPECT_FLOAT_EQ(view->arrow->anchoredPosition().y, 44.0f) << d;
        EXPECT_NEAR(view->arrow->eulerAngles().z, z, 1e-3f) << d;
    }
    // A view without its arrow has to take the call and do nothing.
    view->arrow = {};
    EXPECT_NO_THROW(view->Apply(-1));
}

TEST(ObjectiveGuide, StartRegistersMakesTheModelsAndTheTeardownEndsThem) {
    GuideScene s;
    // Emptied, because the scene put its own inactive guide here; the check below then shows that
    // the started guide registered itself.
    s.hud->objectiveGuideSlot = {};
    auto poolObject = GameObject::Create("Pool");
    // The pool and its factory have to be on the HUD before the guide is made, since its start
    // opens the three windows through them.
    s.hud->windowPool = poolObject->AddComponent<UiWindowPool>();
    s.hud->windowPool->factory = poolObject->AddComponent<UiWindowFactory>();
    auto guide = GameObject::Create("StartedGuide")->AddComponent<ObjectiveGuide>();
    // The start takes several frames. The wait ends at the arrow model, and the other two models
    // have to exist by then as well.
    ASSERT_TRUE(Player::RunUntil([&] { return guide->ArrowModel != nullptr; }, 30));
    EXPECT_EQ(s.hud->objectiveGuideSlot, guide);
    EXPECT_EQ(s.manager->objectiveGuide, guide);
    EXPECT_TRUE(guide->TargetModel && guide->ExitModel);
    EXPECT_TRUE(guide->ObjectiveWindow && guide->ExitWindow && guide->ArrowWindow) << "the bundled windows";
    EXPECT_EQ(guide->ArrowWindow->transform()->parent(), guide->transform()) << "opened under the guide";

    // Disposing ends the subscriptions but leaves the models in the guide, so they can still be
    // asked.
    guide->Dispose();
    EXPECT_TRUE(guide->TargetModel->Subscriptions.IsDisposed());
    EXPECT_TRUE(guide->ExitModel->Subscriptions.IsDisposed());
    EXPECT_TRUE(guide->ArrowModel->Subscriptions.IsDisposed());
}

}  // namespace objective_guide_test
