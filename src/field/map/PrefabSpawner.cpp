/*
 * Spawns prefab instances by name and, on request, lets the derived spawner register them. Bind
 * must run first, since prefabs and named parents both come from the bound prefab registry. The
 * public forms all end in Spawn, which places the instance, names it and then calls OnSpawned when
 * notify is set; they differ in how the parent is given and in what they return.
 */
#include "field/map/PrefabSpawner.h"

#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <stdexcept>

namespace orvane {

void PrefabSpawner::Bind() {
    Prefabs = GlobalGameState::Prefabs();
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    // Without a directory Target is emptied, so binding again does not keep the registry of an
    // earlier scene.
    Target = directory ? directory->Registry : std::shared_ptr<SceneNamedObjectRegistry>();
}

PrefabRegistry& PrefabSpawner::BoundPrefabs() const {
    if (!Prefabs) throw std::logic_error("PrefabSpawner: no prefab registry is bound");
    return *Prefabs;
}

SceneNamedObjectRegistry& PrefabSpawner::BoundTarget() const {
    // The lock lasts only for this call and the returned reference does not keep the registry
    // alive, so use it at once and don't store it.
    const std::shared_ptr<SceneNamedObjectRegistry> registry = Target.lock();
    if (!registry) throw engine::NullReferenceException();
    return *registry;
}

void PrefabSpawner::RecordSpawnedName(const std::string& name) {
    // The cast gives null for a directory of another type, and the name is then not recorded.
    if (const auto directory = GlobalGameState::SceneObjects().As<SceneObjectDirectory>())
        directory->AddSpawnedName(name);
}

engine::Ref<engine::GameObject> PrefabSpawner::Place(const engine::Ref<engine::GameObject>& prefab,
                                                     const engine::Vector3& position,
                                                     const engine::Ref<engine::GameObject>& parent, float yaw) {
    // Only the vertical angle is set, so a yaw of 90 gives a quarter turn with no tilt. The parent
    // is dereferenced here and must not be null.
    return engine::Object::Instantiate(prefab, position, engine::Quaternion::Euler(0.0f, yaw, 0.0f),
                                       parent->transformPtr());
}

engine::Ref<engine::GameObject> PrefabSpawner::NamedParent(const std::string& parentName) const {
    return BoundPrefabs().Get(parentName);
}

PrefabSpawner::Spawned PrefabSpawner::Spawn(const std::string& prefabName, const engine::Vector3& position,
                                            const engine::Ref<engine::GameObject>& parent, float yaw, bool notify,
                                            const std::string& argument) {
    Spawned spawned;
    spawned.Instance = Place(BoundPrefabs().Get(prefabName), position, parent, yaw);
    // Named before OnSpawned runs, so an override that reads the instance's name finds the prefab
    // name.
    spawned.Instance->set_name(prefabName);
    if (notify) spawned.Key = OnSpawned(spawned.Instance, argument);
    return spawned;
}

engine::Ref<engine::GameObject> PrefabSpawner::SpawnAtNamedParent(const std::string& prefabName,
                                                                  const engine::Vector3& position,
                                                                  const std::string& parentName, float yaw,
                                                                  bool notify, const std::string& argument) {
    // Looked up first only for its exception: NamedParent is evaluated before Spawn's body, so
    // with both entries missing the parent would otherwise be the one reported.
    BoundPrefabs().Get(prefabName);
    return Spawn(prefabName, position, NamedParent(parentName), yaw, notify, argument).Instance;
}

engine::Ref<engine::GameObject> PrefabSpawner::SpawnUnderObject(const std::string& prefabName,
                                                                const engine::Vector3& position,
                                                                const engine::Ref<engine::GameObject>& parent,
                                                                float yaw, bool notify, const std::string& argument) {
    return Spawn(prefabName, position, parent, yaw, notify, argument).Instance;
}

PrefabSpawner::SpawnResult PrefabSpawner::SpawnAs(const std::string& prefabName, const engine::Vector3& position,
                                                  const std::string& parentName, float yaw, bool notify,
                                                  const std::string& argument) {
    BoundPrefabs().Get(prefabName);
    Spawned spawned = Spawn(prefabName, position, NamedParent(parentName), yaw, notify, argument);
    // The alternative held depends on notify alone. When OnSpawned registers nothing, the result
    // is an empty key and not the instance.
    if (notify) return spawned.Key;
    return spawned.Instance;
}

// Takes no early prefab lookup, because the parent is already an object and Spawn's own lookup
// comes before anything is instantiated.
PrefabSpawner::SpawnResult PrefabSpawner::SpawnAs(const std::string& prefabName, const engine::Vector3& position,
                                                  const engine::Ref<engine::GameObject>& parent, float yaw,
                                                  bool notify, const std::string& argument) {
    Spawned spawned = Spawn(prefabName, position, parent, yaw, notify, argument);
    if (notify) return spawned.Key;
    return spawned.Instance;
}

}  // namespace orvane
