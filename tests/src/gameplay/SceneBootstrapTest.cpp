/*
 * Builds a small field scene from prefab assets, activates its bootstrap object and checks what
 * the start creates, in which order, and where the pieces are parented and registered. Small note
 * components on the prefabs write to one shared list as they wake, and that list is the evidence
 * for the order. The fixture leaves the bootstrap inactive, so a test can still change its entries
 * before it sets the object active and steps the player. A separate test drives PlayerWatch
 * through changes of the player's target body.
 */
#include "character/player/PlayerController.h"
#include "field/map/CharacterSpawner.h"
#include "field/map/FieldPrefabTable.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/objects/TablePrefabSpawner.h"
#include "foundation/character/SharedNamedPrefabTable.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/PlayerWatch.h"
#include "gameplay/SceneBootstrap.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace scene_bootstrap_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// Notes when its object wakes, and whether the prefab registry was registered by then.
class WakeNote : public engine::MonoBehaviour {
public:
    // Static, so notes from all objects land in one list in waking order; the fixture clears it
    // before each test.
    static inline std::vector<std::string> Notes;
    std::string Label;
    // The sign is taken at the moment of waking: "root+" means the prefab registry was already
    // registered when the root woke, "root-" that it was not.
    void Awake() override { Notes.push_back(Label + (GlobalGameState::Prefabs() ? "+" : "-")); }
    static void DescribeFields(engine::Fields<WakeNote>& f) { f("Label", &WakeNote::Label); }
};

// The caller has to keep the returned pointer: the fixture holds it as a member, while the
// registry entries and bootstrap fields are built from its raw pointer.
std::shared_ptr<GameObject> Asset(const std::string& name, const std::string& label) {
    auto asset = GameObject::CreateAsset(name);
    asset->AddComponent<WakeNote>()->Label = label;
    return asset;
}

// A field scene's bootstrap with its prefabs: the registry (with the directory and the two tables
// as entries), the scene root, the service and stage roots, a camera group and an inactive start
// object.
struct BootstrapScene : ::testing::Test {
    std::shared_ptr<GameObject> registryAsset = GameObject::CreateAsset("Registry");
    std::shared_ptr<GameObject> rootAsset = Asset("SceneRoot", "root");
    std::shared_ptr<GameObject> directoryAsset = Asset("Directory", "directory");
    std::shared_ptr<GameObject> namedAsset = Asset("Named", "named");
    std::shared_ptr<GameObject> fieldAsset = Asset("Field", "field");
    Ref<GameObject> services = GameObject::Create("Services");
    Ref<GameObject> stage = GameObject::Create("Stage");
    Ref<GameObject> group = GameObject::Create("Group");
    Ref<GameObject> start = GameObject::Create("Start");
    Ref<GameObject> object = GameObject::Create("Bootstrap");
    Ref<SceneBootstrap> bootstrap;

    void SetUp() override {
        WakeNote::Notes.clear();
        auto registry = registryAsset->AddComponent<PrefabRegistry>();
        directoryAsset->AddComponent<SceneObjectDirectory>();
        namedAsset->AddComponent<SharedNamedPrefabTable>();
        fieldAsset->AddComponent<FieldPrefabTable>();
        registry->Entries[SceneBootstrap::DirectoryPrefabName] = Ref<GameObject>(directoryAsset.get());
        registry->Entries[SceneBootstrap::NamedPrefabTableName] = Ref<GameObject>(namedAsset.get());
        registry->Entries[SceneBootstrap::FieldPrefabTableName] = Ref<GameObject>(fieldAsset.get());
        // Deactivated before the note is added, so the note wakes only when the bootstrap
        // activates the object and not during the setup.
        start->SetActive(false);
        start->AddComponent<WakeNote>()->Label = "start";
        // The bootstrap must not wake before its fields are filled in below, so its object stays
        // inactive until a test activates it.
        object->SetActive(false);
        bootstrap = object->AddComponent<SceneBootstrap>();
        bootstrap->RegistryPrefab = registry;
        bootstrap->SceneRootPrefab = Ref<GameObject>(rootAsset.get());
        bootstrap->PrefabA = services, bootstrap->PrefabB = stage;
        bootstrap->CameraTargetGroup = Ref<engine::Object>(group.get());
        bootstrap->StartObject = start;
        bootstrap->NamedObjects["Gate"] = stage;
    }
};

// The order matters because later steps use earlier ones: the registry comes first, as the plus on
// each note shows, and the start object wakes only after the directory and both tables exist.
TEST_F(BootstrapScene, TheStartBuildsTheSceneInOrderAndActivatesTheStartObjectLast) {
    object->SetActive(true);
    Player::Step();
    EXPECT_EQ(GlobalGameState::SceneBootstrap(), bootstrap);
    EXPECT_EQ(WakeNote::Notes, (std::vector<std::string>{"root+", "directory+", "named+", "field+", "start+"}));

    const auto prefabs = GlobalGameState::Prefabs();
    ASSERT_TRUE(prefabs);
    // The registry is placed under the bootstrap object itself, while the directory and the named
    // table go under the service root.
    EXPECT_EQ(prefabs->transform()->parent().get(), object->transform().get());
    EXPECT_EQ(prefabs->SceneRootEntry(), object);
    EXPECT_EQ(prefabs->ServiceRootEntry(), services);
    EXPECT_EQ(prefabs->StageRootEntry(), stage);
    EXPECT_EQ(prefabs->StartObjectEntry(), start);
    EXPECT_EQ(prefabs->GetExtra(), Ref<engine::Object>(group.get()));
    EXPECT_TRUE(start->activeSelf());

    const auto directory = GlobalGameState::SceneObjects();
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->transform()->parent().get(), services->transform().get());
    auto& registry = *directory->Registry;
    // Spawner B works from the prefab registry, A from the shared named table and C from the
    // scene's field table, so all three must exist before they are bound.
    EXPECT_EQ(registry.SpawnerB->Prefabs, prefabs) << "the spawners are bound";
    EXPECT_EQ(registry.SpawnerA->PrefabTable, Ref<NamedPrefabTable>(GlobalGameState::NamedPrefabs()));
    EXPECT_EQ(registry.SpawnerC->LocalTable, Ref<NamedPrefabTable>(GlobalGameState::FieldComponent()));
    // The tables are also registered in the directory under their prefab names, so other code can
    // look them up as scene objects.
    const auto named = registry.TryGetObject(SceneBootstrap::NamedPrefabTableName).As<GameObject>();
    ASSERT_TRUE(named);
    EXPECT_EQ(named->transform()->parent().get(), services->transform().get());
    EXPECT_EQ(named->GetComponent<SharedNamedPrefabTable>(), GlobalGameState::NamedPrefabs());
    EXPECT_TRUE(registry.TryGetObject(SceneBootstrap::FieldPrefabTableName));
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST_F(BootstrapScene, AMissingRegistryEntryEndsTheStartWithTheRegistrysError) {
    // Only the last of the three entries is removed, so the root, directory and named table are
    // still created and the failure shows how far the start got.
    registryAsset->GetComponent<PrefabRegistry>()->Entries.erase(SceneBootstrap::FieldPrefabTableName);
    object->SetActive(true);
    Player::Step();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Exception,
                                       std::string(SceneBootstrap::FieldPrefabTableName) +
                                           std::string(PrefabRegistry::MissingEntryText)));
    EXPECT_EQ(WakeNote::Notes, (std::vector<std::string>{"root+", "directory+", "named+"}));
    // The error comes before the activation step, so a half-built scene never wakes its start
    // object.
    EXPECT_FALSE(start->activeSelf());
}

// The bootstrap stays inactive here: both lookups read NamedObjects alone and need no start.
// GetNamedObject throws on an unknown name, TryGetNamedObject answers false instead.
TEST_F(BootstrapScene, NamedObjectsAreFoundOrMissing) {
    EXPECT_EQ(bootstrap->GetNamedObject("Gate"), stage);
    EXPECT_THROW(bootstrap->GetNamedObject("Door"), std::out_of_range);
    Ref<GameObject> found;
    EXPECT_FALSE(bootstrap->TryGetNamedObject("Door", found));
    EXPECT_TRUE(bootstrap->TryGetNamedObject("Gate", found));
    EXPECT_EQ(found, stage);
}

TEST(PlayerWatchTest, TheWatchGoesWhenThePlayersTargetChangesToNone) {
    auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    auto watch = GameObject::Create("Watch");
    watch->AddComponent<PlayerWatch>();
    Player::Step(2);
    EXPECT_TRUE(watch) << "no player: nothing changes";

    auto playerObject = GameObject::Create("Player");
    playerObject->SetActive(false);  // only its fields are read
    auto player = playerObject->AddComponent<PlayerController>();
    // The player is registered by hand under its object name, since its inactive object does not
    // run its own start.
    directory->Registry->RegisterObject(Ref<engine::Object>(player.get()), PlayerController::ObjectName);
    auto first = GameObject::Create("First"), second = GameObject::Create("Second");
    player->TargetBody = first->transform();
    // A step after each assignment lets the watch see that body before the next change; without it
    // the two changes would look like one.
    Player::Step();
    player->TargetBody = second->transform();
    Player::Step();
    EXPECT_TRUE(watch) << "a change to another body";
    player->TargetBody = {};  // the player lets go
    // The watch has now followed First, then Second, and only the change from a body to none
    // removes its object.
    Player::Step(2);
    EXPECT_FALSE(watch);
}

}  // namespace scene_bootstrap_test
}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::scene_bootstrap_test::WakeNote, SceneBootstrapTestWakeNote)
