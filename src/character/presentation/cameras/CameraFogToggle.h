#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Turns the scene's fog off only while its camera renders (render pipeline camera events); every other
// camera renders with the scene's fog setting.
class CameraFogToggle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> Camera;
    // The fog setting read when the toggle was enabled, restored after each render of its camera.
    bool SavedFog = false;

    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }
    void Enable();
    void Disable();

    static void DescribeFields(engine::Fields<CameraFogToggle>& f) { f("Camera", &CameraFogToggle::Camera); }
};

}  // namespace orvane
