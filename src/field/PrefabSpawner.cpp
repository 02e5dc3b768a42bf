/*
 * Fetches the spawner's prefab registry and target registry from the global hub; without a scene
 * directory the target becomes empty.
 */
#include "field/PrefabSpawner.h"

#include "field/SceneObjectDirectory.h"
#include "foundation/core/GlobalGameState.h"

namespace orvane {

void PrefabSpawner::Bind() {
    Prefabs = GlobalGameState::Prefabs();
    const engine::Ref<SceneObjectDirectory> directory = GlobalGameState::SceneObjects();
    Target = directory ? directory->Registry : std::shared_ptr<SceneNamedObjectRegistry>();
}

}  // namespace orvane
