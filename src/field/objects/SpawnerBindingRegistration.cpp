/*
 * Fills BindSpawnersHook during static initialisation, so that a call of the hook binds the
 * spawners of the registry it is given, in the order A, B, C.
 */
#include "field/map/CharacterSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/TablePrefabSpawner.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"

namespace orvane {
namespace {

[[maybe_unused]] const bool spawnerBindingRegistered = [] {
    SceneNamedObjectRegistry::BindSpawnersHook = [](SceneNamedObjectRegistry& registry) {
        registry.SpawnerA->Bind();
        registry.SpawnerB->Bind();
        registry.SpawnerC->Bind();
    };
    return true;
}();

}  // namespace
}  // namespace orvane
