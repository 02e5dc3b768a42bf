#include "field/map/PrefabSpawner.h"

#include "field/objects/SceneObjectDirectory.h"
#include "field/objects/PrefabRegistry.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/math/Quaternion.h"

#include <stdexcept>

namespace orvane {

void PrefabSpawner::Bind() {
    Prefabs = GlobalGameState::Prefabs();
    const engine::Ref<SceneObjectDirectory> directory = GlobalGameState::SceneObjects();
    Target = directory ? directory->Registry : std::shared_ptr<SceneNamedObjectRegistry>();
}

engine::Ref<engine::GameObject> PrefabSpawner::SpawnAtNamedParent(const std::string& prefabName,
                                                                  const engine::Vector3& position,
                                                                  const std::string& parentName, float angle,
                                                                  bool notify, const std::string& argument) {
    if (!Prefabs) throw std::logic_error("PrefabSpawner: no prefab registry is bound");
    const engine::Ref<engine::GameObject> prefab = Prefabs->Get(prefabName);
    const engine::Ref<engine::GameObject> parent = Prefabs->Get(parentName);
    engine::Ref<engine::GameObject> spawned = engine::Object::Instantiate(
        prefab, position, engine::Quaternion::Euler(0.0f, angle, 0.0f), parent->transformPtr());
    spawned->set_name(prefabName);
    if (notify) {
        if (const std::shared_ptr<SceneNamedObjectRegistry> registry = Target.lock())
            registry->RegisterObject(spawned, argument);
    }
    return spawned;
}

}  // namespace orvane
