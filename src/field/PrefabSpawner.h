#pragma once

#include "field/SceneNamedObjectRegistry.h"

#include "engine/core/Ref.h"

#include <memory>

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
};

}  // namespace orvane
