/*
 * Checks when event points accept an interaction and show their marker, and when flag-gated
 * objects appear. Both depend on global state, namely a playing script, a busy battle, an active
 * quest and the flags, so each test changes one condition at a time and steps a frame where the
 * object reacts during its per-frame work. Some calls act at once instead, such as enabling a
 * point or setting up a gate, and are checked without a step. Gates also switch the points below
 * them on when they show, which is why some points are built under a gate's object.
 */
#include "foundation/scripting/EventScriptAsset.h"
#include "gameplay/presentation/DecalSpawner.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/FlagGatedObject.h"
#include "field/objects/ProximityObject.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"

#include "src/masterdata/Catalogs.h"
#include "support/Expectations.h"
#include "support/GameStateFixture.h"

#include "decal/DecalProjector.h"
#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

namespace field_event_points_test {

using namespace engine;
using namespace orvane;

// An event point whose marker renderer sits on a child "Marker" of a child "MarkerRoot".
struct Point {
    Ref<GameObject> object;
    Ref<ProximityObject> point;
    Ref<GameObject> markerRoot;

    // A parent is passed where the point must be found below a gate's object; without one it
    // stands at the scene root.
    explicit Point(bool watch, const Ref<GameObject>& parent = {}) {
        object = GameObject::Create("Point");
        if (parent) object->transform()->SetParent(parent->transform().get(), false);
        object->SetActive(false);  // wakes with its fields set
        point = object->AddComponent<ProximityObject>();
        point->Trigger = object->AddComponent<SphereCollider>();
        point->Trigger->set_radius(0.75f);
        point->Trigger->set_center(Vector3(0, 0.5f, 0));
        markerRoot = GameObject::Create("MarkerRoot");
        markerRoot->transform()->SetParent(object->transform().get(), false);
        auto marker = GameObject::Create("Marker");
        marker->transform()->SetParent(markerRoot->transform().get(), false);
        point->Marker = marker->AddComponent<Renderer>();
        point->WatchVisibility = watch;
        point->Script = ScriptableObject::CreateInstance<EventScriptAsset>();
        point->Script->SetName("PointTalk");
        // Without its default line (an EmptyCommandA) the script plays within one frame.
        point->Script->Lines.clear();
        point->Script->Repeatable = true;
        object->SetActive(true);
    }
};

class FieldEventPoints : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Player::SetFrameRate(60);
    }
    // The battle context is reached through global state, so it is dropped here; a busy one left
    // behind could block the points of the next test.
    void TearDown() override { GlobalGameState::SetBattle({}); }
    // Busy is what makes this battle block a point. The context is returned so that a test can
    // change the value later without registering a new one.
    static Ref<BattleContext> Battle(bool active) {
        auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        battle->Busy.SetValue(active);
        GlobalGameState::SetBattle(battle);
        return battle;
    }
};

TEST_F(FieldEventPoints, AnEventPointPlaysOnInteractionWhenNothingElseGoesOn) {
    Point p(false);
    EXPECT_FLOAT_EQ(p.point->GetMarkerHeight(), 2.0f);
    EXPECT_TRUE(p.point->CanInteract()) << "no battle context, no quest";
    EXPECT_TRUE(p.point->Marker->enabled());
    p.point->Interact();
    EXPECT_TRUE(EventScriptPlayer::IsPlaying());
    EXPECT_FALSE(p.point->CanInteract()) << "a script plays";
    // The script has no lines, so two frames see it end. It must be over before the next checks,
    // or a refusal could come from the script instead of the battle.
    Player::Step(2);
    ASSERT_FALSE(EventScriptPlayer::IsPlaying());

    auto battle = Battle(true);
    EXPECT_FALSE(p.point->CanInteract());
    p.point->Interact();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    // With the battle idle again, the disabled point is the one reason left to refuse the
    // interaction.
    battle->Busy.SetValue(false);
    p.point->set_enabled(false);
    EXPECT_FALSE(p.point->Trigger->enabled()) << "disabling switches the trigger off";
    p.point->Interact();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());
    // Set before the point is enabled again, because enabling settles the marker at once: the
    // trigger comes back, the marker does not.
    GameState::IsQuestActive = true;
    p.point->set_enabled(true);
    EXPECT_TRUE(p.point->Trigger->enabled());
    EXPECT_FALSE(p.point->Marker->enabled()) << "no marker during a quest";
}

TEST_F(FieldEventPoints, AWatchingPointHidesItsMarkerAndTriggerWhileAScriptPlays) {
    Point p(true);
    Player::Step(1);
    EXPECT_TRUE(p.markerRoot->activeSelf());
    // This raises the playing state without running a script, so it lasts until the test lowers it
    // again.
    EventScriptPlayer::Instance()->SetPlaying(true);
    Player::Step(1);
    // The watch switches the marker's parent object, not the renderer, and turns the trigger off
    // along with it. It acts during a frame, hence the step after each change.
    EXPECT_FALSE(p.markerRoot->activeSelf());
    EXPECT_FALSE(p.point->Trigger->enabled());

    // A quest holding the marker shows it during the script; once the script is over the hold ends.
    auto quest = QuestProgress::Create();
    quest->SetExtraPendingB(true);
    GlobalGameState::SetCurrentQuest(quest);
    Player::Step(1);
    EXPECT_TRUE(p.markerRoot->activeSelf());
    // The hold covers the marker only; the trigger stays off as long as the script plays.
    EXPECT_FALSE(p.point->Trigger->enabled());
    EventScriptPlayer::Instance()->SetPlaying(false);
    // One frame without a script both clears the quest's pending mark and gives the trigger back,
    // so the mark has to be set again for a later script.
    Player::Step(1);
    EXPECT_FALSE(quest->ExtraPendingB());
    EXPECT_TRUE(p.point->Trigger->enabled());

    // An active quest leaves both as they are; a battle hides them.
    GameState::IsQuestActive = true;
    Battle(true);
    Player::Step(1);
    // The busy battle would hide the marker by itself, as the next step shows once the quest flag
    // is lowered; the active quest is checked ahead of it.
    EXPECT_TRUE(p.markerRoot->activeSelf());
    GameState::IsQuestActive = false;
    Player::Step(1);
    EXPECT_FALSE(p.markerRoot->activeSelf());

    // Disabled, the per-frame work stops.
    p.point->set_enabled(false);
    // With the battle gone, a working watch would show the marker on the next frame. That it stays
    // hidden proves the disabled point is no longer stepped.
    GlobalGameState::SetBattle({});
    Player::Step(1);
    EXPECT_FALSE(p.markerRoot->activeSelf());
}

TEST_F(FieldEventPoints, AWatchingPointWithoutMarkerOrTriggerSkipsThem) {
    Point p(true);
    // MarkerRoot survives; the child with the renderer goes, and the trigger after it. Both are
    // removed immediately, so the next frame meets the missing references while a script plays,
    // which is when it would switch them off.
    Object::DestroyImmediate(p.point->Marker->gameObject().get());
    Object::DestroyImmediate(p.point->Trigger.get());
    // Dropping what was logged earlier leaves the exceptions of the two frames below as the ones
    // counted.
    Debug::ClearCaptured();
    EventScriptPlayer::Instance()->SetPlaying(true);
    Player::Step(2);
    EXPECT_TRUE(p.point->enabled()) << "the frame step runs without them";
    EXPECT_EQ(support::CountLogged(LogType::Exception, ""), 0u) << "no null access";
}

TEST_F(FieldEventPoints, TheLastQuestRowNamingTheObjectGivesItsQuest) {
    const auto folder = mdtest::DataFolder();
    const auto quest = [](int32_t id, const char* object) {
        masterdata::ResidualThoughtsQuestDataT row;
        row.Id = id;
        row.ObjectName = object;
        return row;
    };
    // Rows 3 and 8 both name Shrine, with a row for another object between them. A lookup that
    // stopped at the first match would give 3; the expected 8 needs the scan to run on to the
    // last.
    mdtest::WriteFile(folder / "tables/ResidualThoughtsQuestData.bytes",
                      mdtest::ListBytes<ResidualThoughtsQuestData>(
                          {quest(3, "Shrine"), quest(5, "Well"), quest(8, "Shrine")}));
    // The catalog and entry names repeat the folder and file written above, and the host stays in
    // scope while the point looks up its quest.
    const auto host = mdtest::Host(
        mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("ResidualThoughtsQuestData.bytes")})}));
    ASSERT_TRUE(host);
    Point p(false);
    p.point->SetQuestByName("Shrine");
    EXPECT_EQ(p.point->GetQuestId(), 8);
    p.point->SetQuestByName("Nothing");
    EXPECT_EQ(p.point->GetQuestId(), 8) << "no row keeps the id";
}

TEST_F(FieldEventPoints, FlagGatesDecideByBlockingThenRequiredFlags) {
    // This is the one flag the test sets; "off" and "none" in the cases below stay unset.
    GameState::Flags.SetCount("on", 1, false);
    struct Case {
        const char* what;
        std::vector<std::string> required, blocking;
        bool shown;
    };
    // A set blocking flag hides the gate even if a required one is set too. Past that, one set
    // flag out of the required list is enough, and an empty list asks for nothing. In the fourth
    // case "off" is unset but "on" is set, so the gate shows; in the fifth "off" is the whole
    // list, so it hides.
    const std::vector<Case> cases{
        {"no flags", {}, {}, true},
        {"blocking and required both set", {"on"}, {"on"}, false},
        {"only blocking flags, none set", {}, {"off", "none"}, true},
        {"one required flag set", {"off", "on"}, {}, true},
        {"no required flag set", {"off"}, {"none"}, false},
    };
    for (const Case& c : cases) {
        auto gate = GameObject::Create("Gate")->AddComponent<FlagGatedObject>();
        gate->Setup(c.required, c.blocking);
        // Setup applies the outcome itself, so the decision, the object's active state and the
        // remembered result agree without a frame passing.
        EXPECT_EQ(gate->ShouldBeActive(), c.shown) << c.what;
        EXPECT_EQ(gate->gameObject()->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(gate->LastVisible, c.shown) << c.what;
    }
}

TEST_F(FieldEventPoints, AnUnchangedGateTouchesNothingAndAHiddenOneKeepsItsPointsEnabled) {
    auto gate = GameObject::Create("Gate")->AddComponent<FlagGatedObject>();
    Point p(false, gate->gameObject());
    gate->Setup({}, {});
    p.point->set_enabled(false);
    // Setup remembered the gate as shown and the flags still say shown, so an update that is not
    // forced leaves the points alone.
    gate->UpdateVisibility(false);
    EXPECT_FALSE(p.point->enabled()) << "the result did not change";
    gate->UpdateVisibility(true);
    EXPECT_TRUE(p.point->enabled()) << "forced, the points are enabled";

    gate->Setup({"off"}, {});
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(p.point->enabled()) << "an inactive object's points are not found";
    // Shown by hand, the object no longer matches the remembered result. The update compares the
    // flags' answer with that result, hidden both times, and not with the object, so the object
    // stays active.
    gate->SetActive(true);
    gate->UpdateVisibility(false);
    EXPECT_TRUE(gate->gameObject()->activeSelf()) << "still hidden by the flags, but unchanged";
}

TEST_F(FieldEventPoints, AHiddenGateShowsOnTheFrameItsFlagIsSetAndLeavesOneDecal) {
    auto decalPrefab = GameObject::Create("DecalPrefab")->AddComponent<decal::DecalProjector>();
    auto decals = GameObject::Create("Decals")->AddComponent<DecalSpawner>();
    decals->Prefab = decalPrefab;
    // Inactive projectors count too, and so does the prefab, so the test compares with a count
    // taken beforehand instead of a fixed number.
    const auto projectors = [] { return Object::FindObjectsOfType<decal::DecalProjector>(true).size(); };
    auto gateObject = GameObject::Create("Gate");
    auto gate = gateObject->AddComponent<FlagGatedObject>();
    auto anchor = GameObject::Create("Anchor");
    anchor->transform()->set_position(Vector3(3, 0, 4));
    gate->DecalAnchor = anchor->transform();
    Point p(false, gateObject);
    gate->Setup({"opened"}, {});
    gate->Setup({"opened"}, {});  // one per-frame watch however often it is set up
    Player::Step(2);
    const size_t before = projectors();
    EXPECT_FALSE(gateObject->activeSelf());
    EXPECT_FALSE(gate->DecalSpawned);

    // Nothing while a script plays or the gate is disabled.
    GameState::Flags.SetCount("opened", 1, false);
    EventScriptPlayer::Instance()->SetPlaying(true);
    // The flag is set by now, so the script alone holds the gate back, and after it the disabled
    // state does. The watch has to run although the gate's own object is inactive, or a hidden
    // gate could not show itself.
    Player::Step(1);
    EXPECT_FALSE(gateObject->activeSelf());
    EventScriptPlayer::Instance()->SetPlaying(false);
    gate->SetDisabled(true);
    Player::Step(1);
    EXPECT_FALSE(gateObject->activeSelf());
    gate->SetDisabled(false);
    Player::Step(1);
    EXPECT_TRUE(gateObject->activeSelf());
    EXPECT_TRUE(p.point->enabled());
    EXPECT_TRUE(gate->DecalSpawned);
    EXPECT_EQ(projectors(), before + 1);

    // Hidden and shown again: no second decal.
    GameState::Flags.SetCount("opened", 0, false);
    // Refresh applies the lowered flag at once, while showing again is left to the watch on the
    // next frame. The projector count must not move then: the decal belongs to the first showing.
    gate->Refresh();
    EXPECT_FALSE(gateObject->activeSelf());
    GameState::Flags.SetCount("opened", 1, false);
    Player::Step(1);
    EXPECT_TRUE(gateObject->activeSelf());
    EXPECT_EQ(projectors(), before + 1);
}

}  // namespace field_event_points_test
