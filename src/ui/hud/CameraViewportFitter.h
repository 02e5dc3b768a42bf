#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"

namespace orvane {

// Keeps a camera's viewport fitted to the HUD's screen area; so far only attached.
class CameraViewportFitter : public engine::MonoBehaviour {
public:
    // Adds the fitter to the camera's object unless it has one; the object's fitter. A null access
    // for a missing camera.
    static engine::Ref<CameraViewportFitter> AttachTo(const engine::Ref<engine::Camera>& camera);
};

}  // namespace orvane
