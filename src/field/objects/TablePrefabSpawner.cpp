/*
 * Makes scene objects from the prefabs of LocalTable and, when asked, enters them in the scene's
 * bookkeeping. SpawnUnderNamed and SpawnUnderNamedUnscaled look up their parent through
 * BoundPrefabs and hand over to Spawn, which does the work for both. The name picks the prefab,
 * while the argument is the name the new object is recorded and registered under.
 */
#include "field/objects/TablePrefabSpawner.h"

#include "field/objects/PrefabRegistry.h"
#include "foundation/character/NamedPrefabTable.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace orvane {

engine::Ref<engine::GameObject> TablePrefabSpawner::Spawn(const std::string& name, const engine::Vector3& position,
                                                          engine::Transform* parent,
                                                          const engine::Vector3& eulerAngles,
                                                          const engine::Vector3& scale, bool notify,
                                                          const std::string& argument) {
    const engine::Ref<engine::GameObject> prefab = LocalTable->Find(name);
    // An unknown name ends here, before a prefab is changed or anything is registered.
    if (!prefab) return {};
    // The scale goes on the prefab before the copy is made, so the instance comes out with it.
    // Each Spawn writes it anew, so a scale left by an earlier call does not carry over into this
    // one.
    prefab->transform()->set_localScale(scale);
    engine::Ref<engine::GameObject> instance =
        engine::Object::Instantiate(prefab, position, engine::Quaternion::Euler(eulerAngles), parent);
    // Without notify the instance is neither recorded nor registered, and the returned reference
    // is what the caller has to find it by.
    if (notify) OnSpawned(instance, argument);
    return instance;
}

engine::Ref<engine::GameObject> TablePrefabSpawner::SpawnUnderNamed(const std::string& name,
                                                                    const engine::Vector3& position,
                                                                    const std::string& parentName, float yaw,
                                                                    const engine::Vector3& scale, bool notify,
                                                                    const std::string& argument) {
    engine::Transform* parent = BoundPrefabs().Get(parentName)->transformPtr();
    // The yaw becomes a turn about y alone: 90 gives the Euler angles (0, 90, 0).
    return Spawn(name, position, parent, engine::Vector3(0.0f, yaw, 0.0f), scale, notify, argument);
}

engine::Ref<engine::GameObject> TablePrefabSpawner::SpawnUnderNamedUnscaled(const std::string& name,
                                                                            const engine::Vector3& position,
                                                                            const std::string& parentName,
                                                                            const engine::Vector3& eulerAngles,
                                                                            bool notify, const std::string& argument) {
    engine::Transform* parent = BoundPrefabs().Get(parentName)->transformPtr();
    return Spawn(name, position, parent, eulerAngles, engine::Vector3::one(), notify, argument);
}

PrefabSpawner::SpawnedKey TablePrefabSpawner::OnSpawned(const engine::Ref<engine::GameObject>& instance,
                                                        const std::string& name) {
    RecordSpawnedName(name);
    return BoundTarget().RegisterObject(instance, name);
}

}  // namespace orvane
