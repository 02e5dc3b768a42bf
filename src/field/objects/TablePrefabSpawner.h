#pragma once

#include "field/map/PrefabSpawner.h"

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace orvane {

class NamedPrefabTable;

// The scene registry's spawner that spawns from a local name-to-prefab table (the scene's
// FieldPrefabTable, set by the scene set-up) and registers what it spawns under the argument.
class TablePrefabSpawner : public PrefabSpawner {
public:
    engine::Ref<NamedPrefabTable> LocalTable;

    // The table's prefab of the name, its own local scale set to scale first (later instances
    // inherit it), instantiated at the position with the rotation of the Euler angles (degrees)
    // under the parent; null when the table lacks the name. A null access without a table.
    engine::Ref<engine::GameObject> Spawn(const std::string& name, const engine::Vector3& position,
                                          engine::Transform* parent, const engine::Vector3& eulerAngles,
                                          const engine::Vector3& scale, bool notify, const std::string& argument);
    // Under the transform of the named registry entry, turned by yaw degrees.
    engine::Ref<engine::GameObject> SpawnUnderNamed(const std::string& name, const engine::Vector3& position,
                                                    const std::string& parentName, float yaw,
                                                    const engine::Vector3& scale, bool notify,
                                                    const std::string& argument);
    // Under the named registry entry at scale 1.
    engine::Ref<engine::GameObject> SpawnUnderNamedUnscaled(const std::string& name, const engine::Vector3& position,
                                                            const std::string& parentName,
                                                            const engine::Vector3& eulerAngles, bool notify,
                                                            const std::string& argument);

    // Records the name as spawned and registers the instance under it.
    SpawnedKey OnSpawned(const engine::Ref<engine::GameObject>& instance, const std::string& name) override;
};

}  // namespace orvane
