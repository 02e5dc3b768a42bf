#pragma once

#include "field/map/PrefabSpawner.h"

namespace orvane {

// The scene registry's spawner that registers each spawned object under the name it was spawned with.
class ComponentNamingSpawner : public PrefabSpawner {};

}  // namespace orvane
