/*
 * Installs the hook that gives body release code the scene root's transform, found among the
 * registered prefabs.
 */
#include "field/objects/PrefabRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/BodyReleaseHooks.h"

namespace orvane {
namespace {

// The constant exists for its initializer, which assigns the hook. The registry is looked up at
// each hook call, not here.
[[maybe_unused]] const bool bodyReleaseHooksRegistered = [] {
    BodyReleaseHooks::SceneRoot = []() -> engine::Transform* {
        const engine::Ref<PrefabRegistry> prefabs = GlobalGameState::Prefabs();
        if (!prefabs) return nullptr;
        const auto root = prefabs->Entries.find(PrefabRegistry::SceneRootName);
        return root != prefabs->Entries.end() && root->second ? root->second->transformPtr() : nullptr;
    };
    return true;
}();

}  // namespace
}  // namespace orvane
