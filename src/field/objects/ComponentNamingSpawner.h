#pragma once

#include "field/map/PrefabSpawner.h"

namespace orvane {

// The scene registry's spawner that registers each spawned object under the name it was spawned
// with (the area trigger by its AreaTrigger component), recording the name as spawned.
class ComponentNamingSpawner : public PrefabSpawner {
public:
    SpawnedKey OnSpawned(const engine::Ref<engine::GameObject>& instance, const std::string& name) override;
};

}  // namespace orvane
