// The stage builder's character placement on a small scene: which body becomes the active body and
// where the player stands, over quest, map change and the body that was active; the area's
// characters and their skips.
#include "field/stage/StageBuilder.h"

#include "character/ai/AiNavigationController.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/map/AreaBounds.h"
#include "field/map/CharacterSpawner.h"
#include "field/map/SpawnPoint.h"
#include "field/objects/PrefabRegistry.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/PhysicsQuery.h"
#include "gameplay/GameLayers.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/SharedNamedPrefabTable.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/ActorRoot.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/NamedSpawner.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "support/CharacterStubs.h"

#include "cine/CinemachineTargetGroup.h"
#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "src/masterdata/tables10/Fixture.h"
#include "steam/StoreClient.h"
#include "steam/StoreClientSettings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace stage_placement_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A body's character: records nothing, cloned from its prefab.
class PlacedBody : public testsupport::CharacterStubs<CharacterBase> {
public:
    // The command, move and hit overrides are empty and the state queries return fixed values, so
    // what the tests observe of a body comes from its placement and set-up, not from its own
    // behaviour.
    void ReceiveCommand(int32_t) override {}
    void ReceiveMoveInput(const engine::Vector2&) override {}
    int32_t CurrentStateId() const override { return 0; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

// Counts the parent changes of the character root it sits on.
class ParentChangeCounter : public engine::MonoBehaviour {
public:
    // The engine calls this on each reparenting of the object. The count sits on the spawned
    // clone, so it is read from there and not from the prefab.
    void OnTransformParentChanged() override { ++Changes; }
    int Changes = 0;
};

// A body's status set-up that takes the id and half of a life of 100, without the tables.
class PlacedBodySetup : public StatusSetup {
public:
    // Needs a PlacedBody on the same object and a status already registered for bodyId. The life
    // starts at 50 of 100, so a test that finds 100 knows something filled it afterwards.
    void SetUp(int64_t bodyId, int32_t variant) override {
        Calculator->SetCharacterId(bodyId);
        Variant = variant;
        Owner = GetComponent<PlacedBody>();
        Owner->Components = std::make_shared<CharacterComponentBundle>();
        // The bundle has to exist before this link is made. Through it a test gets from a
        // character to its life, as Components->Component->Status.
        Owner->Components->Component = Ref<CharacterComponent>(this);
        Status = std::make_shared<LifeStat>(0, 100, 50);
        // Only the "Ken" prefab carries this controller, so for the other bodies the lookup finds
        // none.
        AiController = GetComponent<AiNavigationController>();
        // Looks the record up by id, which is why the fixture registers a status for each body id
        // before anything is spawned.
        CharacterStatusRegistry::Instance()->TryGetStatus(bodyId, StatusRecord);
    }
    int32_t Variant = -1;
};

}  // namespace stage_placement_test
}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::stage_placement_test::PlacedBody, StagePlacementTestBody)
ENGINE_REGISTER_TYPE_NAMED(orvane::stage_placement_test::PlacedBodySetup, StagePlacementTestBodySetup)
ENGINE_REGISTER_TYPE_NAMED(orvane::stage_placement_test::ParentChangeCounter, StagePlacementTestParentChangeCounter)

namespace orvane {
namespace stage_placement_test {

// Each of these ids has a row in the body table and a status from the fixture. QuestBody matches
// the default quest target text "600". None is 0, which ActiveBody() returns for no body.
constexpr int64_t Own = 500, QuestBody = 600, Villager = 700;

// The model name is also the key of the body's prefab in Cast's table, so a new row here needs a
// prefab under the same name there.
masterdata::BodyDataT Body(int64_t id, const std::string& model) {
    masterdata::BodyDataT b;
    b.Id = id, b.Name = model, b.ModelName = model;
    return b;
}

// questTarget goes into the quest row as text: "600" leads to QuestBody, while "none" leads to no
// body and so to the fallback character.
Ref<MasterDataHost> Tables(const std::string& questTarget) {
    const auto dir = mdtest::DataFolder();
    masterdata::MapDataT village;
    village.Id = 1, village.Name = "Village", village.SceneName = "Forest", village.SceneNameAlt = "Forest";
    masterdata::MapDataT lake;
    lake.Id = 3, lake.Name = "Lake", lake.SceneName = "Lake", lake.SceneNameAlt = "Lake";
    masterdata::ResidualThoughtsQuestDataT quest;
    // The two x values differ in sign, so a position check tells which one was used: -6 at the
    // quest's start, 7 on the return from it. The other coordinates keep their defaults.
    quest.Id = 40, quest.CharacterKey = questTarget, quest.EntryX = 7, quest.TargetX = -6;
    return t10::Host({
        t10::Table<MapData>(dir, {village, lake}),
        t10::Table<ResidualThoughtsQuestData>(dir, {quest}),
        t10::Table<BodyData>(dir, {Body(Own, "Mira"), Body(QuestBody, "Ghost"), Body(Villager, "Ken"),
                                   Body(StageBuilder::FallbackQuestCharacterId, "Stray")}),
    });
}

// Without a second argument the remembered position is the zero vector. A test that needs another
// one fetches the status and changes it.
void AddStatus(int64_t id, Vector3 remembered = {}) {
    auto status = std::make_shared<CharacterStatus>();
    status->CharaId = id;
    status->RememberedPosition = remembered;
    CharacterStatusRegistry::Instance()->RegisterStatus(id, status);
}

// A field scene "Forest" (map 1) with the character root, player and body prefabs, a started object
// directory, battle tables, a camera target group, a partner for the player and the builder.
struct Cast {
    // Initialised ahead of the constructor's body, so the master data exists before any object
    // below is built or stepped.
    Ref<MasterDataHost> host;
    // Holds the shared pointers of the prefabs for as long as the Cast lives; Asset() hands out
    // references made from the raw pointers.
    std::vector<std::shared_ptr<GameObject>> assets;
    Ref<PrefabRegistry> prefabs;
    Ref<SharedNamedPrefabTable> table;
    Ref<SceneObjectDirectory> directory;
    Ref<StageBuilder> builder;
    Ref<testsupport::RecordingCharacter> partner;

    // Each Cast stands for one entry into the scene. Tests build a second or third one while the
    // status registry still holds the earlier active body, which is how a body is carried from one
    // entry to the next.
    explicit Cast(const std::string& questTarget = "600") : host(Tables(questTarget)) {
        // A later Cast in the same run finds "Forest" already there and joins it instead of
        // creating a second scene of that name.
        engine::Scene scene = engine::SceneManager::GetSceneByName("Forest");
        engine::SceneManager::SetActiveScene(scene.IsValid() ? scene : engine::SceneManager::CreateScene("Forest"));
        auto root = GameObject::Create("StageRoot");
        prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
        prefabs->Entries[StageBuilder::StageRootName] = root;
        prefabs->Entries[StageBuilder::RootPrefabName] = RootPrefab();
        auto player = Asset(PrefabRegistry::PlayerName);
        player->AddComponent<PlayerController>();
        prefabs->Entries[PrefabRegistry::PlayerName] = player;
        prefabs->Extra = GameObject::Create("Targets")->AddComponent<cine::CinemachineTargetGroup>();
        // This is global state, so the newest Cast's prefabs replace those of an earlier one. The
        // same holds for the battle tables below.
        GlobalGameState::SetPrefabs(prefabs);
        table = GameObject::Create("Characters")->AddComponent<SharedNamedPrefabTable>();
        // A separate root prefab from the one in the prefab registry, though under the same name.
        // Bodies get their root from this table, so a component added to this copy shows up on
        // body roots.
        table->Prefabs[StageBuilder::RootPrefabName] = RootPrefab();
        for (const char* model : {"Mira", "Ghost", "Ken", "Stray"}) table->Prefabs[model] = BodyPrefab(model);
        table->Prefabs["Ken"]->AddComponent<AiNavigationController>();  // a villager with its AI
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        GlobalGameState::SetBattleTables(GameObject::Create("Tables")->AddComponent<BattleTableLookup>());
        builder = GameObject::Create("Stage")->AddComponent<StageBuilder>();
        // One frame lets the new components start. It has to come before the next line, which
        // reaches into the directory's registry, and before the builder binds to the prefabs and
        // spawners.
        engine::Player::Step(1);
        directory->Registry->SpawnerA->PrefabTable = table;
        builder->BindPrefabRegistry();
        builder->BindSpawners();
        builder->BindStageRoot();
        builder->Area = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
        // Created here but joined to the player only in SpawnPlayer(), since there is no player
        // object yet.
        partner = GameObject::Create("Partner")->AddComponent<testsupport::RecordingCharacter>();
    }
    Ref<GameObject> Asset(const std::string& name) {
        assets.push_back(GameObject::CreateAsset(name));
        return Ref<GameObject>(assets.back().get());
    }
    Ref<GameObject> RootPrefab() {
        auto root = Asset(StageBuilder::RootPrefabName);
        auto actor = root->AddComponent<ActorRoot>();
        // The root names its own transform as the parent for what it spawns, and the spawner in
        // turn refers to the actor. A spawned body therefore ends up below its root, and the two
        // are checked as separate objects.
        actor->SpawnParent = Ref<engine::Component>(root->transform().get());
        root->AddComponent<NamedSpawner>()->Root = actor;
        return root;
    }
    Ref<GameObject> BodyPrefab(const std::string& model) {
        auto body = Asset(model);
        // Both components go on one object because the set-up finds its body with GetComponent.
        body->AddComponent<PlacedBody>();
        body->AddComponent<PlacedBodySetup>();
        return body;
    }
    // The player object and its partner, as the first character step makes them.
    Ref<PlayerController> SpawnPlayer() {
        // Must run before PlaceCharacters(). The player is then looked up by its object name in
        // this Cast's own registry, so each Cast yields its own player.
        builder->SpawnPlayerObject();
        auto player = directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
        player->Partner = partner;
        return player;
    }
    // Characters are keyed by the decimal text of their id, so 500 is found under "500". The
    // result is empty if this Cast's registry has no such character.
    Ref<CharacterBase> Character(int64_t id) const { return directory->Registry->TryGetCharacter(std::to_string(id)); }
};

int64_t ActiveBody() {
    // The component is empty until a body has been made active, so it is tested before its
    // calculator is read.
    const auto& component = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    return component ? component->Calculator->CharacterId() : 0;
}

class StagePlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        steam::StoreClient::Configure(steam::StoreClientSettings{.StartFails = true});
        GameState::Flags.ClearAll();
        GameState::Collection.ClearAll();
        GameState::MilestoneLevel = 1;
        GameState::PhaseCount = 0;
        GameState::IsQuestActive = false;
        // -1 means no active character, the state of a new game. Tests that want a body set an id
        // before placing.
        GameState::ActiveBodyId = -1;
        // The two ratios start out different so that a copy between them shows: a saved value of
        // 0.25 means the current one was stored, 0.75 means nothing was saved.
        GameState::StatMultiplier = 0.25f;
        GameState::SavedStatMultiplier = 0.75f;
        GlobalGameState::SetIsChangingMap(false);
        // Map 1 is the "Forest" row, the scene Cast makes active.
        GlobalGameState::SetCurrentMapId(1);
        for (int64_t id : {Own, QuestBody, Villager, StageBuilder::FallbackQuestCharacterId}) AddStatus(id);
        // Comes last so that messages logged during the set-up cannot satisfy a later check for an
        // expected error.
        engine::Debug::ClearCaptured();
    }
    void TearDown() override {
        // The status registry is one shared instance, so its statuses, active body and active
        // component would otherwise carry over into the next test.
        CharacterStatusRegistry::Instance()->Clear();
        CharacterStatusRegistry::Instance()->ActiveBody = {};
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
    }
    // The quest progress with quest 40 as its current row.
    static std::shared_ptr<QuestProgress> Quest() {
        // Registered before Refresh(), which picks the current row from the collection. Most
        // callers drop the returned pointer; the progress stays reachable through
        // GlobalGameState::CurrentQuest().
        GameState::Collection.Register(40, false);
        auto quest = QuestProgress::Create();
        quest->Refresh();
        return quest;
    }
    // Places the player's own body through an ordinary entry.
    static void EnterWithOwnBody(Cast& cast) {
        // Set before placing, because with the fixture's -1 no body would be spawned. Quest and
        // map change are both off at this point unless a test has switched them on.
        GameState::ActiveBodyId = Own;
        cast.SpawnPlayer();
        cast.builder->PlaceCharacters();
    }
};

TEST_F(StagePlacementTest, ANewGameWithoutAnActiveCharacterSpawnsNoBody) {
    Cast cast;
    auto player = cast.SpawnPlayer();
    cast.builder->PlaceCharacters();
    EXPECT_FALSE(CharacterStatusRegistry::Instance()->ActiveBodyComponent);
    EXPECT_FALSE(player->ControlledCharacter);
    // The player still gets a root of its own, so it has a place in the scene without a body to
    // control.
    ASSERT_TRUE(player->CharacterRoot);
    EXPECT_EQ(player->CharacterRoot->gameObject()->name(), StageBuilder::PlayerRootName);
}

TEST_F(StagePlacementTest, AnOrdinaryEntrySpawnsTheActiveCharacterAtTheLastPosition) {
    Cast cast;
    EnterWithOwnBody(cast);
    EXPECT_EQ(ActiveBody(), Own);
    const auto body = cast.Character(Own);
    ASSERT_TRUE(body) << "registered under its id text";
    // Two objects are checked here: the body itself, found through the registry, carries the
    // spawner's fixed name, while its root, held as ActiveBody, carries the actor's.
    EXPECT_EQ(body->gameObject()->name(), NamedSpawner::SpawnedName);
    EXPECT_EQ(body->gameObject()->tag(), PlayerController::PlayerTag) << "the player controls it";
    EXPECT_EQ(CharacterStatusRegistry::Instance()->ActiveBody->name(), "Mira") << "the root takes the actor name";
    EXPECT_EQ(GameState::ActiveBodyId, Own);
}

// The player's take-over attaches the body's root; the builder does not attach it once more (which
// would release the root from the registry and take it back).
TEST_F(StagePlacementTest, TheSpawnedBodysRootIsAttachedOnce) {
    Cast cast;
    // Added before the body is spawned, since the clone takes the components its prefab has at
    // that moment.
    cast.table->Prefabs[StageBuilder::RootPrefabName]->AddComponent<ParentChangeCounter>();
    EnterWithOwnBody(cast);
    const auto root = CharacterStatusRegistry::Instance()->ActiveBody;
    ASSERT_TRUE(root);
    EXPECT_EQ(root->transform()->parent().get(), CharacterStatusRegistry::Instance()->transformPtr());
    // The single change is the move under the status registry. Releasing the root and taking it
    // back would add two more.
    EXPECT_EQ(root->GetComponent<ParentChangeCounter>()->Changes, 1);
}

TEST_F(StagePlacementTest, AQuestStartPlaysTheQuestCharacterWithFullHealthAndKeepsTheRatio) {
    Cast cast;
    EnterWithOwnBody(cast);
    Quest();
    GameState::IsQuestActive = true;
    // The second entry, now with the quest active. Own is still the active body in the status
    // registry, so the builder has to replace it.
    Cast next;
    next.SpawnPlayer();
    next.builder->PlaceCharacters();
    EXPECT_EQ(ActiveBody(), QuestBody);
    EXPECT_EQ(GameState::ActiveBodyId, Own) << "a quest leaves the active character";
    EXPECT_FLOAT_EQ(GameState::SavedStatMultiplier, 0.25f);
    const auto ghost = next.Character(QuestBody);
    ASSERT_TRUE(ghost);
    // The set-up gave this body 50, so the missing half was filled by the quest start.
    EXPECT_EQ(ghost->Components->Component->Status->Value(), 100) << "full health";
    EXPECT_NEAR(ghost->transform()->position().x, -6.0f, 1e-4f) << "at the quest's position B";
}

TEST_F(StagePlacementTest, AQuestWithoutATargetPlaysTheFallbackAtTheOrigin) {
    Cast cast("none");
    EnterWithOwnBody(cast);
    Quest();
    GameState::IsQuestActive = true;
    // Every Cast builds its own tables, so the missing target has to be passed again.
    Cast next("none");
    next.SpawnPlayer();
    next.builder->PlaceCharacters();
    EXPECT_EQ(ActiveBody(), StageBuilder::FallbackQuestCharacterId);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, StageBuilder::NoQuestTargetLog));
    EXPECT_FLOAT_EQ(GameState::SavedStatMultiplier, 0.75f) << "no ratio saved";
    // The quest row still has a target x of -6; the origin shows that it is not used for the
    // fallback.
    EXPECT_EQ(next.Character(StageBuilder::FallbackQuestCharacterId)->transform()->position(), Vector3());
}

TEST_F(StagePlacementTest, AMapChangeAfterTheQuestBringsTheOwnBodyBackWithTheSavedRatio) {
    Cast cast;
    EnterWithOwnBody(cast);
    Quest();
    GameState::IsQuestActive = true;
    Cast questScene;
    questScene.SpawnPlayer();
    questScene.builder->PlaceCharacters();
    ASSERT_EQ(ActiveBody(), QuestBody);

    // The active body is still the quest's while ActiveBodyId has stayed at Own, and this mismatch
    // is what the map change has to resolve.
    GameState::IsQuestActive = false;
    GlobalGameState::SetIsChangingMap(true);
    Cast after;
    after.SpawnPlayer();
    after.builder->PlaceCharacters();
    EXPECT_EQ(ActiveBody(), Own);
    // The value's path is 0.25 in StatMultiplier, into SavedStatMultiplier at the quest start, and
    // back here.
    EXPECT_FLOAT_EQ(GameState::StatMultiplier, 0.25f) << "the ratio saved at the quest start";
    EXPECT_NEAR(after.Character(Own)->transform()->position().x, 7.0f, 1e-4f) << "at the quest's position A";
}

TEST_F(StagePlacementTest, AMapChangeWithTheOwnBodyKeepsItAndPutsThePlayerAtTheGate) {
    Cast cast;
    EnterWithOwnBody(cast);
    const auto body = CharacterStatusRegistry::Instance()->ActiveBody;
    const auto driven = cast.Character(Own);
    driven->transform()->set_position(Vector3(-5, 0, 1));  // where it walked out of the old map
    Quest();

    // Matches the Id of the gate set up below, which is how the arrival gate is chosen.
    GameState::SavedMapId = 3;
    GlobalGameState::SetIsChangingMap(true);
    Cast next;
    auto gateObject = GameObject::Create("Gate");
    gateObject->transform()->set_position(Vector3(4, 0, 2));
    auto gate = gateObject->AddComponent<SpawnPoint>();
    // GateOrder holds the walk target as x and z: (4, 8) is the point (4, 0, 8). From the gate at
    // (4, 0, 2) that is straight along +z, the facing expected below.
    gate->Kind = 2, gate->Id = 3, gate->GateOrder = engine::Vector2(4, 8);
    auto bounds = GameObject::Create("Bounds")->AddComponent<AreaBounds>();
    bounds->Points = {gate};
    // Lets the gate and the bounds start before the builder looks for an arrival point.
    engine::Player::Step(1);
    auto player = next.SpawnPlayer();
    next.builder->PlaceCharacters();
    EXPECT_EQ(CharacterStatusRegistry::Instance()->ActiveBody, body) << "the same body";
    EXPECT_TRUE(next.Character(Own)) << "registered in the new scene";
    EXPECT_EQ(player->CharacterRoot->position(), Vector3(4, 0, 2));
    EXPECT_EQ(player->CharacterRoot->rotation() * Vector3(0, 0, 1), Vector3(0, 0, 1)) << "facing the walk target";
    EXPECT_EQ(driven->transform()->position(), Vector3(4, 0, 2)) << "the driven body arrives at the gate too";
    EXPECT_EQ(driven->transform()->rotation() * Vector3(0, 0, 1), Vector3(0, 0, 1));

    GlobalGameState::CurrentQuest()->ResumeActive = true;  // the quest character fell on the last map
    // The map change flag, saved map and gate are unchanged, so the different position and facing
    // come from ResumeActive alone.
    Cast defeated;
    auto again = defeated.SpawnPlayer();
    defeated.builder->PlaceCharacters();
    EXPECT_EQ(again->CharacterRoot->position(), Vector3(4, 0, 8)) << "at the walk target";
    EXPECT_EQ(driven->transform()->position(), Vector3(4, 0, 8));
    EXPECT_EQ(again->CharacterRoot->rotation() * Vector3(0, 0, 1), Vector3(-1, 0, 0)) << "x > 0 faces -x";
}

TEST_F(StagePlacementTest, AreaCharactersSkipTheActiveMarkedAndRepeatedAndStandWhereTheyWereLeft) {
    Cast cast;
    // The id alone is enough for the skip; no body of the player is spawned in this test.
    GameState::ActiveBodyId = Own;
    const auto at = [](int64_t id, Vector3 position) {
        PlacedCharacterEntry e;
        e.CharacterId = id;
        e.Position = position;
        e.Availability = {AvailabilityRow{{true}}};
        return e;
    };
    // Four entries give one character: Own is active, QuestBody is marked, and the second Villager
    // entry repeats the first.
    cast.builder->Area->PlacedCharacters = {at(Own, Vector3(1, 0, 0)), at(Villager, Vector3(2, 0, 0)),
                                            at(Villager, Vector3(3, 0, 0)), at(QuestBody, Vector3(4, 0, 0))};
    GameState::Flags.AddIdMark(QuestBody);
    std::shared_ptr<CharacterStatus> status;
    CharacterStatusRegistry::Instance()->TryGetStatus(Villager, status);
    // Differs from both listed positions, x = 2 and x = 3, so the result shows that the remembered
    // position wins over the entry's.
    status->RememberedPosition = Vector3(9, 0, 0);
    cast.builder->PlaceAreaCharacters();
    EXPECT_FALSE(cast.Character(Own)) << "the active character";
    EXPECT_FALSE(cast.Character(QuestBody)) << "its id is marked";
    const auto villager = cast.Character(Villager);
    ASSERT_TRUE(villager);
    EXPECT_EQ(villager->transform()->position(), Vector3(9, 0, 0)) << "its stored position";
    // Passing true counts inactive bodies as well, so a hidden second villager would be noticed.
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlacedBody>(true).size(), 1u) << "listed twice, placed once";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "has no behaviour tree for level 1"))
        << "a tree list shorter than the level: logged, the character stands as an obstacle";
}

// Ground on the ground layer at x, its top at the given height, over the z range.
Ref<GameObject> Ground(float x, float top, float z0, float z1, const Ref<GameObject>& parent = {}) {
    auto ground = GameObject::Create("Floor");
    ground->set_layer(GameLayers::Ground());
    // The box is 1 high and positioned by its centre, so the centre lies half a unit below the
    // wanted top: for a top of 3 it is at 2.5. For z from 3.2 to 7 the centre is 5.1 and the
    // length 3.8.
    ground->transform()->set_position(Vector3(x, top - 0.5f, (z0 + z1) * 0.5f));
    ground->AddComponent<engine::BoxCollider>()->set_size(Vector3(4, 1, z1 - z0));
    // Passing true keeps the world position, so the parent only marks the ground and does not move
    // it.
    if (parent) ground->transform()->SetParent(parent->transform().get(), true);
    return ground;
}

PersistentEventCharacterT Persistent(int64_t id, int32_t map, float x) {
    PersistentEventCharacterT entry;
    // Height 3 and z = 5 put every entry right on top of the raised ground, which spans z from 3.2
    // to 7.
    entry.MapId = map, entry.CharaId = id, entry.PositionX = x, entry.PositionY = 3, entry.PositionZ = 5;
    return entry;
}

TEST_F(StagePlacementTest, PersistentCharactersOfThisMapAreProbedTowardTheMarkerFromHighMarkedGround) {
    Cast cast;
    GameState::ActiveBodyId = Own;
    GameObject::Create(StageBuilder::MarkerObjectName);  // the marker at the origin
    const auto marked = GameObject::Create(PhysicsQuery::MarkerParentName);
    Ground(0, 3.0f, 3.2f, 7.0f, marked);  // 3 above the marker, with low ground nearer to it
    Ground(0, 0.0f, -1.0f, 3.0f);
    Ground(20, 3.0f, 3.2f, 7.0f, marked);  // nothing lower to land on
    engine::Player::Step(1);
    // The registry is static, so it is emptied first; the count of four at the end relies on that.
    PersistentEventCharacterRegistry::Clear();
    for (const auto& entry : {Persistent(Villager, 1, 0), Persistent(StageBuilder::FallbackQuestCharacterId, 1, 20),
                              Persistent(QuestBody, 3, 0), Persistent(Own, 1, 0)})
        PersistentEventCharacterRegistry::Add(entry);
    cast.builder->PlacePersistentEventCharacters();

    const auto villager = cast.Character(Villager);
    ASSERT_TRUE(villager);
    // The start is (0, 3, 5) and the marker (0, 0, 0), so halfway is (0, 1.5, 2.5). The raised
    // ground begins only at z = 3.2, so the point drops onto the low ground, whose top is 0, and
    // gives (0, 0, 2.5).
    EXPECT_LT(Vector3::Distance(villager->transform()->position(), Vector3(0, 0, 2.5f)), 1e-3f)
        << "halfway toward the marker lands within 1.5 of its height";
    const auto stray = cast.Character(StageBuilder::FallbackQuestCharacterId);
    ASSERT_TRUE(stray);
    // Halfway from (20, 3, 5) is x = 10, but the floors are 4 wide and cover only x from -2 to 2
    // and from 18 to 22, so there is nothing below it.
    EXPECT_LT(Vector3::Distance(stray->transform()->position(), Vector3(20, 3, 5)), 1e-3f)
        << "no probe lands: the first snapped point";
    // Its entry names map 3 while the current map is 1.
    EXPECT_FALSE(cast.Character(QuestBody)) << "another map's character";
    EXPECT_FALSE(cast.Character(Own)) << "the active character";
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries.size(), 4u) << "the registry is left as it is";
}

}  // namespace stage_placement_test
}  // namespace orvane
