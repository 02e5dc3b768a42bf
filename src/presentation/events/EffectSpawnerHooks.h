#pragma once

#include "foundation/scene/SceneNamedObjectRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class TablePrefabSpawner;

// What the event effect service asks of the field: its table spawner's scene registry, spawns under
// a named entry and the entries themselves (TablePrefabSpawner), and the transform-object sequences
// (TransformObjectSequencer::PlayAsync). The field sets the hooks when the library loads. Left
// unset, the spawner has no registry, spawns nothing and names no entry, and no sequence plays.
struct EffectSpawnerHooks {
    using SpawnerTargetFn = std::shared_ptr<SceneNamedObjectRegistry>(const TablePrefabSpawner& spawner);
    using SpawnUnderNamedFn = engine::Ref<engine::GameObject>(TablePrefabSpawner& spawner, const std::string& name,
                                                              const engine::Vector3& position,
                                                              const std::string& parentName,
                                                              const engine::Vector3& eulerAngles, bool notify,
                                                              const std::string& argument);
    using PrefabEntryFn = engine::Ref<engine::GameObject>(const TablePrefabSpawner& spawner, const std::string& name);
    using PlaySequenceFn = task::Task<void>(std::int32_t transformObjectId, bool showFirst,
                                            task::CancellationToken cancellation);

    inline static constinit SpawnerTargetFn* SpawnerTarget = nullptr;
    inline static constinit SpawnUnderNamedFn* SpawnUnderNamedUnscaled = nullptr;
    inline static constinit PrefabEntryFn* PrefabEntry = nullptr;
    inline static constinit PlaySequenceFn* PlayTransformSequence = nullptr;
};

}  // namespace orvane
