#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"

namespace orvane {

// Spawns the scene's overlay camera into the main camera's stack, under the HUD camera.
class OverlayCameraSpawner {
public:
    // Instantiates the hub registry's OverlayCamera entry under the main camera, registers its camera
    // in the scene registry under that name, and stacks it on the main camera just before the HUD
    // camera (which stays last) with a viewport fitter attached. The new camera.
    static engine::Ref<engine::Camera> Spawn();
};

}  // namespace orvane
