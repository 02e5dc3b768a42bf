#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class Renderer;
}

namespace orvane {

// What one effect last found out about what hides it from one camera.
struct CameraOcclusionRecord {
    float lastCheckTime = -10000.0f;
    int32_t lastCheckFrame = 0;
    bool occluded = false;
    // The occluding renderers the last check collected.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // The camera the record belongs to; records of destroyed cameras are dropped.
    engine::Ref<engine::Camera> camera;
};

}  // namespace orvane
