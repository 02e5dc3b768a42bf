#pragma once

namespace engine {
class Transform;
}

namespace orvane {

// Where the status registry puts a released body: the scene root entry of the field scene's prefab
// registry. The field sets the hook when the library loads. Left unset, or outside a field scene,
// there is none and the body stays at the scene's top.
struct BodyReleaseHooks {
    using SceneRootFn = engine::Transform*();
    inline static constinit SceneRootFn* SceneRoot = nullptr;
};

}  // namespace orvane
