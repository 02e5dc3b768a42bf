/*
 * Records the name of each spawned object, then registers the object with the bound target under
 * that name. An area trigger is registered by its component, so a lookup yields the AreaTrigger,
 * not its game object.
 */
#include "field/objects/ComponentNamingSpawner.h"

#include "field/area/AreaTrigger.h"
#include "field/objects/PrefabRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"

namespace orvane {

PrefabSpawner::SpawnedKey ComponentNamingSpawner::OnSpawned(const engine::Ref<engine::GameObject>& instance,
                                                            const std::string& name) {
    RecordSpawnedName(name);
    if (name == PrefabRegistry::AreaTriggerName)
        return BoundTarget().RegisterObject(instance->GetComponent<AreaTrigger>(), name);
    return BoundTarget().RegisterObject(instance, name);
}

}  // namespace orvane
