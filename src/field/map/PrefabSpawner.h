#pragma once

#include "field/objects/SceneNamedObjectRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace orvane {

class PrefabRegistry;

// The base of the scene registry's prefab spawners: the scene's prefab registry they take prefabs
// and parents from, and the scene registry they register spawned objects in. Both are taken from
// the hub when the scene starts (Bind).
class PrefabSpawner {
public:
    virtual ~PrefabSpawner() = default;

    engine::Ref<PrefabRegistry> Prefabs;
    // Not owned: the registry owns its spawners.
    std::weak_ptr<SceneNamedObjectRegistry> Target;

    // Prefabs = GlobalGameState::Prefabs(); Target = the registry of GlobalGameState::SceneObjects()
    // (none without a directory).
    void Bind();

    // Instantiates the prefab entry at the world position, turned by the vertical angle (degrees),
    // under the entry named as parent, and names it after the prefab. With notify the object is
    // registered in the scene registry under the argument (an automatic name when empty).
    // std::out_of_range when either entry is missing; std::logic_error when unbound.
    engine::Ref<engine::GameObject> SpawnAtNamedParent(const std::string& prefabName, const engine::Vector3& position,
                                                       const std::string& parentName, float angle, bool notify,
                                                       const std::string& argument = {});
};

}  // namespace orvane
