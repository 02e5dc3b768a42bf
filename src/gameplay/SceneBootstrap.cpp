/*
 * Builds a field scene's shared objects in a fixed order, each step relying on what the previous
 * ones put into the global state. The prefab registry comes first, then the scene root and the
 * object directory, then the two tables spawned through that directory's registry, and last the
 * start object. The hub helpers throw when their object isn't there yet, so a wrong order fails at
 * once.
 */
#include "gameplay/SceneBootstrap.h"
#include "field/map/CharacterSpawner.h"
#include "field/map/FieldPrefabTable.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/TablePrefabSpawner.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/SharedNamedPrefabTable.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <stdexcept>

namespace orvane {

namespace {

PrefabRegistry& HubPrefabs() {
    const auto prefabs = GlobalGameState::Prefabs();
    if (!prefabs) throw engine::NullReferenceException("SceneBootstrap: no prefab registry is registered.");
    return *prefabs;
}

SceneNamedObjectRegistry& HubRegistry() {
    const auto directory = GlobalGameState::SceneObjects();
    // Both the directory and its registry are needed, and either one missing gives the same error.
    if (!directory || !directory->Registry)
        throw engine::NullReferenceException("SceneBootstrap: no scene object directory is registered.");
    return *directory->Registry;
}

// Spawns the registry's prefab of the name under the root object, registered under the name.
void SpawnUnderRoot(const std::string& name) {
    // The root is fetched from the prefab registry by name, so CreateRegistry must have run before
    // this.
    const auto root = HubPrefabs().Get(SceneBootstrap::RootObjectName);
    HubRegistry().SpawnerB->SpawnUnderObject(name, engine::Vector3(), root, 0.0f, true, name);
}

}  // namespace

engine::Ref<engine::GameObject> SceneBootstrap::GetNamedObject(const std::string& name) const {
    const auto it = NamedObjects.find(name);
    if (it == NamedObjects.end()) throw std::out_of_range(name + MissingNameText);
    return it->second;
}

// On false the output argument keeps its old value, so callers must test the result first.
bool SceneBootstrap::TryGetNamedObject(const std::string& name, engine::Ref<engine::GameObject>& object) const {
    const auto it = NamedObjects.find(name);
    if (it == NamedObjects.end()) return false;
    object = it->second;
    return true;
}

void SceneBootstrap::CreateRegistry() {
    const auto registry = engine::Object::Instantiate(RegistryPrefab, engine::Vector3(), engine::Quaternion::identity(),
                                                      transform().get());
    registry->Initialize(gameObject(), PrefabA, PrefabB, StartObject, CameraTargetGroup);
}

void SceneBootstrap::SpawnFirstObject() {
    SpawnUnderRoot(NamedPrefabTableName);
    // The table bound here is read from the hub, not taken from the spawn's result, so the spawn
    // stays first.
    HubRegistry().SpawnerA->PrefabTable = GlobalGameState::NamedPrefabs();
}

void SceneBootstrap::SpawnSecondObject() {
    SpawnUnderRoot(FieldPrefabTableName);
    HubRegistry().SpawnerC->LocalTable = GlobalGameState::FieldComponent();
}

void SceneBootstrap::Start() {
    GlobalGameState::SetSceneBootstrap(engine::Ref<SceneBootstrap>(this));
    // Must precede HubPrefabs below, which throws until the registry has registered itself.
    CreateRegistry();
    engine::Object::Instantiate(SceneRootPrefab, engine::Vector3(), engine::Quaternion::identity(), transform().get());

    PrefabRegistry& prefabs = HubPrefabs();
    const auto root = prefabs.Get(RootObjectName);
    engine::Object::Instantiate(prefabs.Get(DirectoryPrefabName), engine::Vector3(), engine::Quaternion::identity(),
                                root->transform().get());
    // Needs the directory instantiated just above, and runs before the spawns and table bindings
    // that use these spawners.
    HubRegistry().ResetSpawners();

    SpawnFirstObject();
    SpawnSecondObject();
    // Activated last, so the tables are already bound when it becomes active.
    StartObject->SetActive(true);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneBootstrap, SceneBootstrap)
