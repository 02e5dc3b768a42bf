#pragma once

#include "boot/scenes/SceneRoot.h"

#include "addressables/AsyncOperationHandle.h"
#include "addressables/SceneInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <string>

namespace orvane {

// The director's record of one loaded scene.
struct LoadedSceneInfo {
    engine::Scene Scene;
    // The scene's name when the record was made.
    std::string Name;
    // The first scene root under the scene's root objects, in order; none when there is none.
    engine::Ref<SceneRoot> Root;
    // The catalog load's handle; empty for scenes the engine loaded or that were there at start.
    addressables::AsyncOperationHandle<addressables::SceneInstance> Handle;

    bool operator==(const LoadedSceneInfo& other) const {
        return Scene == other.Scene && Name == other.Name && Root == other.Root && Handle == other.Handle;
    }
};

}  // namespace orvane
