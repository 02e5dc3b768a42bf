/*
 * Fills the function slots of EffectSpawnerHooks with calls into the prefab spawner and the
 * transform sequencer. Code that uses the hooks can thus reach both without including their
 * headers.
 */
#include "field/map/TransformObjectSequencer.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/TablePrefabSpawner.h"
#include "presentation/events/EffectSpawnerHooks.h"

namespace orvane {
namespace {

// The initializer runs for its side effect during static initialization, and the constant itself
// is not read. Code that runs in another file's static initialization cannot count on the hooks,
// as the order between files is not fixed.
[[maybe_unused]] const bool effectSpawnerHooksRegistered = [] {
    EffectSpawnerHooks::SpawnerTarget = [](const TablePrefabSpawner& spawner) { return spawner.Target.lock(); };
    EffectSpawnerHooks::SpawnUnderNamedUnscaled =
        [](TablePrefabSpawner& spawner, const std::string& name, const engine::Vector3& position,
           const std::string& parentName, const engine::Vector3& eulerAngles, bool notify,
           const std::string& argument) {
            return spawner.SpawnUnderNamedUnscaled(name, position, parentName, eulerAngles, notify, argument);
        };
    EffectSpawnerHooks::PrefabEntry = [](const TablePrefabSpawner& spawner, const std::string& name) {
        return spawner.Prefabs->Get(name);
    };
    EffectSpawnerHooks::PlayTransformSequence = [](std::int32_t transformObjectId, bool showFirst,
                                                   task::CancellationToken cancellation) {
        TransformObjectSequencer sequencer;
        return sequencer.PlayAsync(transformObjectId, showFirst, cancellation);
    };
    return true;
}();

}  // namespace
}  // namespace orvane
