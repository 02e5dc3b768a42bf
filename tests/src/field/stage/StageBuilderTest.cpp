// The stage builder's map objects (gates, broken records, scripts, quest hiding), the HUD and its
// camera stack, the lighting state by chart column, the character asset preload and the quest
// character overrides, on small scenes built in code.
#include "field/stage/StageBuilder.h"

#include "character/presentation/variants/SceneObjectRegistry.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/map/FieldPrefabTable.h"
#include "field/map/SpawnPoint.h"
#include "field/objects/FlagGatedObject.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/ProximityObject.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/objects/TablePrefabSpawner.h"
#include "flow/minigame/FlowMachineOwner.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapObjectData.h"
#include "masterdata/tables/ResidualThoughtsQuestChangeEventChara.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "ui/hud/HudRoot.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "ui/Canvas.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/PrefabFile.h"
#include "render/UniversalAdditionalCameraData.h"
#include "src/masterdata/tables10/Fixture.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace orvane {
namespace stage_builder_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Two different scene names give a map with two looks, the same name twice a map with one; the
// tests on broken records and lighting depend on that difference.
masterdata::MapDataT Map(int32_t id, const std::string& scene, const std::string& alt) {
    masterdata::MapDataT m;
    m.Id = id, m.Name = "Map" + std::to_string(id), m.SceneName = scene, m.SceneNameAlt = alt;
    return m;
}

// The flag is the key whose count makes the target appear, and the character is kept as text that
// has to be parsed into an id.
masterdata::ResidualThoughtsQuestDataT Quest(int32_t id, const std::string& object, const std::string& flag,
                                             const std::string& character) {
    masterdata::ResidualThoughtsQuestDataT q;
    q.Id = id, q.ObjectName = object, q.FlagName = flag, q.CharacterKey = character;
    return q;
}

// Puts another character in place of the quest's own while its flag is counted. The character is
// text and need not be a number, which the row with "x7" uses.
masterdata::ResidualThoughtsQuestChangeEventCharaT Override(int32_t id, int32_t quest, const std::string& character,
                                                            const std::string& flag) {
    masterdata::ResidualThoughtsQuestChangeEventCharaT o;
    o.Id = id, o.QuestId = quest, o.CharacterKey = character, o.FlagName = flag;
    return o;
}

// The sound set name is the stem of the asset keys: "mira" leads to mira_battle, mira_voice and
// mira_field.
masterdata::BodyDataT Body(int64_t id, const std::string& soundSet) {
    masterdata::BodyDataT b;
    b.Id = id, b.Name = "Body" + std::to_string(id), b.SoundSetName = soundSet;
    return b;
}

// Map 1 has two looks (Village_Day, Village_Night), map 3 one (Forest); quest 40 targets the
// object "Relic" and character 500; object 7 is breakable.
Ref<MasterDataHost> Tables() {
    const auto dir = mdtest::DataFolder();
    masterdata::MapObjectDataT breakable;
    breakable.Id = 7, breakable.IsBreakable = true;
    // Of the override rows, 1, 2 and 4 belong to quest 40. Row 3 shares the flag "a" with row 1
    // but belongs to quest 41, so its character 800 must never be the answer.
    return t10::Host({
        t10::Table<MapData>(dir, {Map(1, "Village_Day", "Village_Night"), Map(3, "Forest", "Forest")}),
        t10::Table<MapObjectData>(dir, {breakable}),
        t10::Table<ResidualThoughtsQuestData>(dir, {Quest(40, "Relic", "relic", "500")}),
        t10::Table<ResidualThoughtsQuestChangeEventChara>(
            dir, {Override(1, 40, "600", "a"), Override(2, 40, "700", "b"), Override(3, 41, "800", "a"),
                  Override(4, 40, "x7", "c")}),
        t10::Table<BodyData>(dir, {Body(500, "mira"), Body(501, "none"), Body(502, "")}),
    });
}

// The key is the name under which the built object is registered. The single availability row is
// open in all its columns, and the turn of 30 degrees about y is there to be found again on the
// built object.
PlacedObjectEntry Placed(const std::string& prefab, const std::string& key, int32_t id = 0) {
    PlacedObjectEntry entry(Vector3(), Vector3(0, 30, 0), Vector3(1, 1, 1), id, prefab,
                            std::vector<AvailabilityRow>{AvailabilityRow{{true, true, true, true, true, true}}});
    entry.Attachment = key;
    return entry;
}

// A field scene of the given name: the prefab registry with the service, HUD and area entries, a
// started object directory with its field prefab table, a main camera and the stage builder.
struct Stage {
    Ref<MasterDataHost> host = Tables();
    Ref<GameObject> root;
    Ref<PrefabRegistry> prefabs;
    Ref<FieldPrefabTable> table;
    Ref<SceneObjectDirectory> directory;
    Ref<engine::Camera> camera;
    Ref<StageBuilder> builder;
    // Owns the prefab assets for the life of the stage; the registry and the table get Refs made
    // from the raw pointers.
    std::vector<std::shared_ptr<GameObject>> assets;

    explicit Stage(const std::string& scene) {
        // Tests build several stages with the same scene name, so a scene that already exists is
        // made active again instead of being created twice.
        engine::Scene existing = engine::SceneManager::GetSceneByName(scene);
        engine::SceneManager::SetActiveScene(existing.IsValid() ? existing : engine::SceneManager::CreateScene(scene));
        root = GameObject::Create("StageRoot");
        prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
        for (const char* name : {StageBuilder::ServiceName1, StageBuilder::ServiceName2, StageBuilder::ServiceName3})
            prefabs->Entries[name] = Asset(name);
        auto hud = Asset(StageBuilder::HudName);
        // The HUD's camera is a component of the same asset, so a HUD made from it brings its own
        // camera to stack.
        hud->AddComponent<HudRoot>()->uiCamera = hud->AddComponent<engine::Camera>();
        prefabs->Entries[StageBuilder::HudName] = hud;
        // Stage root and area parent are the live object in the scene, not an asset, unlike the
        // entries above.
        prefabs->Entries[StageBuilder::StageRootName] = root;
        prefabs->Entries[AreaDefinitionAsset::ParentEntry] = root;
        // Has to come before BindPrefabRegistry below, and the builder gets no other reference to
        // the registry here.
        GlobalGameState::SetPrefabs(prefabs);
        table = GameObject::Create("FieldTable")->AddComponent<FieldPrefabTable>();
        table->Prefabs["Crate"] = Asset("Crate");
        table->Prefabs["Relic"] = Asset("Relic");
        auto sign = Asset("Sign");
        // This prefab has an event point of its own, which the builder must not give a script or
        // replace.
        sign->AddComponent<ProximityObject>();
        table->Prefabs["Sign"] = sign;
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        auto cameraObject = GameObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        builder = GameObject::Create("Stage")->AddComponent<StageBuilder>();
        // The frame starts the directory. Its Registry and the spawner in it are used on the next
        // line, so the step cannot move further down.
        engine::Player::Step(1);
        directory->Registry->SpawnerC->LocalTable = table;
        // The bindings are made by hand, so a test can call a single step of the builder without
        // running its whole start.
        builder->BindPrefabRegistry();
        builder->BindSpawners();
        builder->BindStageRoot();
        // An empty area: each test fills in only the placements, characters or lighting states it
        // needs.
        builder->Area = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
    }
    // Stores the owner first and returns a Ref to it, so the result is valid as long as the stage.
    Ref<GameObject> Asset(const std::string& name) {
        assets.push_back(GameObject::CreateAsset(name));
        return Ref<GameObject>(assets.back().get());
    }
    // Gives an empty Ref for a key that was not registered, which the tests read as "this
    // placement was not built".
    Ref<GameObject> Registered(const std::string& key) const {
        return directory->Registry->TryGetObject(key).As<GameObject>();
    }
};

class StageBuilderTest : public ::testing::Test {
protected:
    // All of this is static state shared by the tests. The values put the game at milestone level
    // 1, phase count 0 and day phase 1, which the availability and broken-record cases build on.
    void SetUp() override {
        GameState::Flags.ClearAll();
        GameState::MilestoneLevel = 1;
        GameState::PhaseCount = 0;
        GameState::DayPhase = 1;
        GameState::BrokenMapObjects.clear();
        GameState::Collection.ClearAll();
        // Without this a HUD made by an earlier test would be reused, and the test that counts
        // HUDs would start with one.
        GlobalGameState::SetHud({});
        GlobalGameState::SetCurrentMapId(1);
        // Some tests count or search log messages, so messages from before must not be among them.
        engine::Debug::ClearCaptured();
    }
    void TearDown() override { GameState::BrokenMapObjects.clear(); }
};

// A record hides the placement whose map and key both match. On a map with two looks the phase
// must match as well: with day phase 1 a record of phase false leaves the crate in "Village_Day",
// while in "Forest" the phase makes no difference.
TEST_F(StageBuilderTest, BrokenRecordsHideAPlacementByMapKeyAndOnTwoLooksByPhase) {
    struct Case {
        const char* scene;
        int32_t recordMap;
        bool recordPhase;
        bool shown;
    };
    const Case cases[] = {
        {"Forest", 3, false, false},       // one look: any phase hides it
        {"Forest", 3, true, false},
        {"Village_Day", 1, true, false},   // two looks: the record's phase must be the day phase (1)
        {"Village_Day", 1, false, true},
        {"Village_Day", 3, true, true},    // another map's record
    };
    for (const Case& c : cases) {
        GameState::BrokenMapObjects = {BrokenMapObjectsT{c.recordMap, c.recordPhase, std::string("crate-1")}};
        Stage stage(c.scene);
        // The second crate differs from the first only by its key, so it shows that the record
        // does not hide the prefab as such.
        stage.builder->Area->PlacedObjects = {Placed("Crate", "crate-1"), Placed("Crate", "crate-2")};
        stage.builder->BuildMapObjects();
        EXPECT_EQ(static_cast<bool>(stage.Registered("crate-1")), c.shown) << c.scene << " " << c.recordPhase;
        EXPECT_TRUE(stage.Registered("crate-2")) << "a placement without a record";
    }
}

TEST_F(StageBuilderTest, PlacedObjectsAreGatedAndScriptedPointsAreAdded) {
    Stage stage("Village_Day");
    auto talk = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    PlacedObjectEntry scripted = Placed("Crate", "talk");
    // A script on the entry makes the builder add an event point to the object, though the "Crate"
    // prefab has none.
    scripted.Script = talk;
    // Blocking flags are what bring the FlagGatedObject component checked below.
    scripted.BlockingFlags = {"closed"};
    PlacedObjectEntry sign = Placed("Sign", "sign");
    PlacedObjectEntry closed = Placed("Crate", "closed");
    // The one row starts with false, which closes the placement at the level and phase count SetUp
    // leaves.
    closed.Availability = {AvailabilityRow{{false}}};
    stage.builder->Area->PlacedObjects = {scripted, sign, closed};
    stage.builder->BuildMapObjects();

    const auto point = stage.Registered("talk")->GetComponent<ProximityObject>();
    ASSERT_TRUE(point) << "a scripted placement gets an event point";
    EXPECT_EQ(point->Script.get(), talk.get());
    EXPECT_TRUE(stage.Registered("talk")->GetComponent<FlagGatedObject>());
    const auto own = stage.Registered("sign")->GetComponent<ProximityObject>();
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->Script) << "the prefab's own point is left alone";
    EXPECT_FALSE(stage.Registered("closed")) << "not available at this level and column";
    // The rotation goes through a quaternion on its way back to degrees, so the comparison allows
    // a small error.
    EXPECT_NEAR(stage.Registered("talk")->transform()->eulerAngles().y, 30.0f, 1e-3f);
}

// Walks one placement through the life of its quest: hidden without a count, shown once counted,
// still shown while the quest is active, hidden again when it is cleared. The state adds up from
// step to step, so the order of the checks matters.
TEST_F(StageBuilderTest, AQuestTargetShowsOnlyWhileItsKeyIsCountedAndTheQuestIsNotCleared) {
    Stage stage("Village_Day");
    const auto row = stage.host->Get<ResidualThoughtsQuestData>(40);
    const PlacedObjectEntry relic = Placed("Relic", "relic");
    // The prefab "Crate" is not the object named in the row, so the quest does not concern it,
    // whatever its flags.
    EXPECT_FALSE(StageBuilder::IsHiddenQuestObject(Placed("Crate", "c"), row)) << "not the quest's object";
    EXPECT_TRUE(StageBuilder::IsHiddenQuestObject(relic, row)) << "no secondary count";
    GameState::Flags.SetTotal("relic", 1);
    EXPECT_FALSE(StageBuilder::IsHiddenQuestObject(relic, row));
    GameState::Collection.Register(40, false);
    EXPECT_FALSE(StageBuilder::IsHiddenQuestObject(relic, row)) << "active, not cleared";
    GameState::Collection.MarkCleared(40, false);
    EXPECT_TRUE(StageBuilder::IsHiddenQuestObject(relic, row)) << "the quest is cleared";

    // The quest is cleared by now. The target is still built and registered, but inactive and with
    // its gate disabled, so other code can find it by key.
    stage.builder->Area->PlacedObjects = {relic};
    stage.builder->BuildMapObjects();
    const auto object = stage.Registered("relic");
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(object->GetComponent<FlagGatedObject>()->Disabled());
}

TEST_F(StageBuilderTest, TheHudIsMadeOnceAndEachMainCameraStacksIt) {
    Stage first("Village_Day");
    first.builder->BuildMapObjects();
    const Ref<HudRoot> hud = GlobalGameState::Hud();
    ASSERT_TRUE(hud);
    const auto& stack = render::GetUniversalAdditionalCameraData(first.camera.get())->cameraStack();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0], hud->uiCamera);

    // Both stages exist at the same time; without the change of tag there would be two main
    // cameras and the second stage could pick the first one.
    first.camera->gameObject()->set_tag("Untagged");
    Stage second("Forest");
    second.builder->BuildMapObjects();
    EXPECT_EQ(GlobalGameState::Hud(), hud) << "the second scene reuses the HUD";
    // The second camera gets its own stack with the one HUD camera, although no new HUD is made.
    EXPECT_EQ(render::GetUniversalAdditionalCameraData(second.camera.get())->cameraStack().size(), 1u);
    // The search includes inactive objects, so a second HUD that was merely hidden would be
    // counted too.
    EXPECT_EQ(engine::Object::FindObjectsOfType<HudRoot>(true).size(), 1u);
}

// The event canvas draws through the HUD's camera once the stage has made the HUD and a player exists.
TEST_F(StageBuilderTest, TheEventCanvasIsBoundToTheHudCamera) {
    Stage stage("Village_Day");
    stage.builder->BuildMapObjects();
    const Ref<EventScriptPlayer> player = EventScriptPlayer::Instance();
    // The canvas is set after the stage was built, so the binding has to happen in the frame below
    // and not during the build.
    player->UiCanvas = GameObject::Create("EventCanvas")->AddComponent<ui::Canvas>();
    engine::Player::Step(1);
    EXPECT_EQ(player->UiCanvas->worldCamera(), GlobalGameState::Hud()->uiCamera);
}

// A long play: ten days on, the bundled map graph still starts its flow when a field is built.
TEST_F(StageBuilderTest, TheMapGraphStartsItsFlowOnTheTenthDayOfAPlay) {
    Stage stage("Village_Day");
    std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/content/field/MapGraph.json");
    ASSERT_TRUE(file);
    auto parsed = engine::PrefabFile::Parse(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "MapGraph.json");
    ASSERT_TRUE(parsed.prefab && parsed.report.ok());
    // The registry gets a Ref made from the raw pointer, so the parsed result has to live until
    // the graph has been spawned.
    stage.prefabs->Entries[StageBuilder::MapGraphName] = Ref<GameObject>(parsed.prefab.get());

    GameState::PhaseCount = 1;
    GameState::DayNumber = 1;
    // Nine rounds of two phases are 18 advances, which lead from day 1 to day 10. The day number
    // wraps after 7, so 10 becomes 3.
    for (int day = 1; day < 10; ++day)
        for (int phase = 0; phase < 2; ++phase) {
            GameState::TextTableA.insert_or_assign(GameState::PhaseKey, GameState::SetMark);
            GameState::AdvanceDayPhase();
        }
    ASSERT_NO_THROW(stage.builder->SpawnMapGraph());
    const Ref<FlowMachineOwner> flow = engine::Object::FindObjectOfType<FlowMachineOwner>();
    ASSERT_TRUE(flow && flow->Machine);
    // Ten days from day 1 is day 3 of the second week.
    EXPECT_EQ(GameState::DayNumber, 3);
    EXPECT_TRUE(flow->Machine->IsCurrentState<FlowStep05>());
    // Two more frames show that the flow stays in its step and that nothing it runs logs an
    // exception.
    engine::Player::Step(2);
    EXPECT_TRUE(flow->Machine->IsCurrentState<FlowStep05>());
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Exception), 0u);
    GameState::PhaseCount = 0;
    // SetUp resets the phase count but not the day number, so the test has to put this one back
    // itself.
    GameState::DayNumber = 1;
}

// The column depends on the looks of the map: with phase count 5, "Forest" takes index 5 of the
// list, state 50, while "Village_Day" with its two looks takes index 2, state 20.
TEST_F(StageBuilderTest, TheLightingStateOfTheChartColumnReachesAnInitialisedRegistry) {
    GameState::PhaseCount = 5;
    for (const auto& [scene, expected] : std::vector<std::pair<std::string, int32_t>>{{"Forest", 50}, {"Village_Day", 20}}) {
        Stage stage(scene);
        stage.builder->Area->LightingStates = {0, 10, 20, 30, 40, 50};
        auto registry = GameObject::Create("Variants")->AddComponent<SceneObjectRegistry>();
        // The registry is not stepped before the call either, so the Variant checked below must
        // have been set up by the call itself.
        registry->CollectOnStart = false;
        stage.builder->ApplyAreaLighting();
        ASSERT_TRUE(registry->Variant) << scene;
        EXPECT_EQ(static_cast<int32_t>(registry->Variant->GetVariant()), expected) << scene;
        // Removed at once, so the next round finds no registry but its own.
        engine::Object::DestroyImmediate(registry->gameObject().get());
    }
    // A column the list lacks (a save's phase count past it, or below 0) is state 0 with a warning.
    for (const int32_t phaseCount : {5, -3}) {
        GameState::PhaseCount = phaseCount;
        Stage shortList("Forest");
        // The list has only the indices 0 and 1, so both 5 and -3 miss it. The first entry is 7 so
        // that the fallback, state 0, cannot be mistaken for the first entry of the list.
        shortList.builder->Area->LightingStates = {7, 1};
        auto registry = GameObject::Create("Variants")->AddComponent<SceneObjectRegistry>();
        registry->CollectOnStart = false;
        // Cleared right before the call, so the one warning expected below belongs to it.
        engine::Debug::ClearCaptured();
        EXPECT_NO_THROW(shortList.builder->ApplyAreaLighting()) << phaseCount;
        ASSERT_TRUE(registry->Variant);
        EXPECT_EQ(static_cast<int32_t>(registry->Variant->GetVariant()), 0) << phaseCount;
        EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 1u) << phaseCount;
        engine::Object::DestroyImmediate(registry->gameObject().get());
    }
    Stage shortList("Forest");
    shortList.builder->Area = {};
    EXPECT_NO_THROW(shortList.builder->ApplyAreaLighting()) << "no area: state 0";
    // A missing area is tolerated, a scene that no map row names is not: this one throws.
    Stage noMap("Elsewhere");
    EXPECT_THROW(noMap.builder->ApplyAreaLighting(), std::runtime_error) << "a scene without a map row";
}

TEST_F(StageBuilderTest, CharacterAssetsAreTheThreeKeysOfEachBodyOnceAndNoneWithoutAnArea) {
    Stage stage("Village_Day");
    PlacedCharacterEntry mira;
    mira.CharacterId = 500;
    PlacedCharacterEntry noKey = mira, missing = mira;
    noKey.CharacterId = 501;    // its key is the no-key text
    missing.CharacterId = 999;  // no body row
    // Four placements, but only one body with usable keys: 500 appears twice, 501 has the text
    // "none" and 999 has no row. What remains is three keys, not six or nine.
    stage.builder->Area->PlacedCharacters = {mira, noKey, mira, missing};
    auto task = stage.builder->PreloadCharacterAssetsAsync();
    // The limit makes a preload that never completes fail the test instead of hanging it.
    ASSERT_TRUE(engine::Player::RunUntil([&] { return task.IsCompleted(); }, 120));
    EXPECT_EQ(task.GetResult().size(), 3u) << "mira_battle, mira_voice and mira_field, each once";

    // Dropping the area must give an empty result and a logged warning; reading the result may not
    // throw.
    stage.builder->Area = {};
    auto none = stage.builder->PreloadCharacterAssetsAsync();
    ASSERT_TRUE(engine::Player::RunUntil([&] { return none.IsCompleted(); }, 120));
    EXPECT_NO_THROW(none.GetResult()) << "no area definition counts as no characters";
    EXPECT_TRUE(none.GetResult().empty());
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, StageBuilder::NoAreaLog));
}

// Of the rows for the current quest whose flag is counted, the last in table order decides. With
// no such row the quest's own character 500 stands.
TEST_F(StageBuilderTest, QuestCharacterOverridesOfTheCurrentQuestTakeTheLastCountedRow) {
    Stage stage("Village_Day");
    GameState::Collection.Register(40, false);
    // Created and refreshed after quest 40 is registered, so that the quest is the current one
    // when the builder asks.
    const auto quest = QuestProgress::Create();
    quest->Refresh();
    struct Case {
        std::vector<std::string> counted;
        int64_t expected;
    };
    // For "a" alone the answer is 600: row 3 has the same flag but another quest. With "c" counted
    // too, row 4 is the last; its "x7" is no number, and the result goes back to 500, not to the
    // 700 of the row before.
    const Case cases[] = {
        {{}, 500},
        {{"a"}, 600},
        {{"a", "b"}, 700},
        {{"b", "a"}, 700},        // table order, not count order
        {{"a", "b", "c"}, 500},   // the last row does not parse: the quest's own character
    };
    for (const Case& c : cases) {
        // Counts would otherwise carry over from case to case and the last counted row would be
        // wrong.
        GameState::Flags.ClearAll();
        for (const std::string& key : c.counted) GameState::Flags.SetCount(key, 1, false);
        EXPECT_EQ(stage.builder->ResolveQuestCharacterId(), c.expected) << c.counted.size();
    }
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "x7"));
}

// The facing is the direction from the gate's position to GateOrder, whose two numbers are x and
// z. From (2, 1) to (2, 6) the walk is 5 along z, so the gate looks along +z; to (-3, 1) it is -5
// along x, so it looks along -x.
TEST_F(StageBuilderTest, TheGateFacingLooksAlongTheArrivalWalkOrAlongX) {
    auto object = GameObject::Create("Gate");
    object->transform()->set_position(Vector3(2, 0, 1));
    auto gate = object->AddComponent<SpawnPoint>();
    gate->GateOrder = engine::Vector2(2, 6);
    // Turning the forward axis by the rotation gives the direction looked at, which is easier to
    // compare than the rotation itself.
    EXPECT_EQ(StageBuilder::GateFacing(gate.get()) * Vector3(0, 0, 1), Vector3(0, 0, 1));
    gate->GateOrder = engine::Vector2(-3, 1);
    EXPECT_EQ(StageBuilder::GateFacing(gate.get()) * Vector3(0, 0, 1), Vector3(-1, 0, 0));
    // The target equals the gate's own x and z, so there is no direction to take and +x is used,
    // the same as for no gate at all.
    gate->GateOrder = engine::Vector2(2, 1);
    EXPECT_EQ(StageBuilder::GateFacing(gate.get()) * Vector3(0, 0, 1), Vector3(1, 0, 0)) << "a walk without length";
    EXPECT_EQ(StageBuilder::GateFacing(nullptr) * Vector3(0, 0, 1), Vector3(1, 0, 0));
}

}  // namespace stage_builder_test
}  // namespace orvane
