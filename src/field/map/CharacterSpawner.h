#pragma once

#include "field/map/PrefabSpawner.h"

namespace orvane {

// The scene registry's spawner that spawns characters from its own prefab table and registers them.
class CharacterSpawner : public PrefabSpawner {};

}  // namespace orvane
