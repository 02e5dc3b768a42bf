#pragma once

#include "foundation/scene/SceneNamedObjectRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace orvane {

class PrefabRegistry;

// The base of the scene registry's prefab spawners: the scene's prefab registry they take prefabs
// and parents from, and the scene registry they register spawned objects in. Both are taken from
// the hub when the scene starts (Bind). Each variant decides in OnSpawned how a spawned object is
// registered.
class PrefabSpawner {
public:
    // The key an object was registered under, or none.
    using SpawnedKey = std::optional<std::string>;
    // What the SpawnAs forms answer: the instance without notify, OnSpawned's answer with it.
    using SpawnResult = std::variant<engine::Ref<engine::GameObject>, SpawnedKey>;

    virtual ~PrefabSpawner() = default;

    engine::Ref<PrefabRegistry> Prefabs;
    // Not owned: the registry owns its spawners.
    std::weak_ptr<SceneNamedObjectRegistry> Target;

    // Prefabs = GlobalGameState::Prefabs(); Target = the registry of GlobalGameState::SceneObjects()
    // (none without a directory).
    void Bind();

    // Instantiates the prefab entry at the world position, turned by yaw degrees about the vertical
    // axis, under the entry named as parent, and names it after the prefab; with notify, OnSpawned
    // (instance, argument) runs. std::out_of_range when either entry is missing; std::logic_error
    // when unbound.
    engine::Ref<engine::GameObject> SpawnAtNamedParent(const std::string& prefabName, const engine::Vector3& position,
                                                       const std::string& parentName, float yaw, bool notify,
                                                       const std::string& argument = {});
    // The same under the given parent object.
    engine::Ref<engine::GameObject> SpawnUnderObject(const std::string& prefabName, const engine::Vector3& position,
                                                     const engine::Ref<engine::GameObject>& parent, float yaw,
                                                     bool notify, const std::string& argument = {});
    SpawnResult SpawnAs(const std::string& prefabName, const engine::Vector3& position, const std::string& parentName,
                        float yaw, bool notify, const std::string& argument = {});
    SpawnResult SpawnAs(const std::string& prefabName, const engine::Vector3& position,
                        const engine::Ref<engine::GameObject>& parent, float yaw, bool notify,
                        const std::string& argument = {});

    // Registers the spawned instance in Target; the key used, or none.
    virtual SpawnedKey OnSpawned(const engine::Ref<engine::GameObject>& instance, const std::string& argument) = 0;

protected:
    // The instance of the prefab at the position, turned by yaw, under the parent.
    static engine::Ref<engine::GameObject> Place(const engine::Ref<engine::GameObject>& prefab,
                                                 const engine::Vector3& position,
                                                 const engine::Ref<engine::GameObject>& parent, float yaw);
    PrefabRegistry& BoundPrefabs() const;
    // Target, or a null access when the registry is gone.
    SceneNamedObjectRegistry& BoundTarget() const;
    // Appends the name to the hub's scene object directory (when there is one).
    static void RecordSpawnedName(const std::string& name);

private:
    struct Spawned {
        engine::Ref<engine::GameObject> Instance;
        SpawnedKey Key;
    };
    Spawned Spawn(const std::string& prefabName, const engine::Vector3& position,
                  const engine::Ref<engine::GameObject>& parent, float yaw, bool notify, const std::string& argument);
    engine::Ref<engine::GameObject> NamedParent(const std::string& parentName) const;
};

}  // namespace orvane
