#pragma once

#include "field/map/PrefabSpawner.h"

namespace orvane {

// The scene registry's spawner that spawns from a local name-to-prefab table.
class TablePrefabSpawner : public PrefabSpawner {};

}  // namespace orvane
