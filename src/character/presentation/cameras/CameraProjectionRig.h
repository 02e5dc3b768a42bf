#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Gives an orthographic camera an oblique projection: x and y shift in proportion to view depth along
// Angle, by Factor / orthographic size per unit of depth. Applies at Start and every frame (Update).
class CameraProjectionRig : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> Camera;
    // Direction of the depth shear, in degrees.
    float Angle = 45.0f;
    // Strength of the depth shear.
    float Factor = 0.5f;

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh() { Apply(); }

    // Sets the camera's projection; its orthographic flag stays as it is. A projection that is not finite
    // (orthographic size or aspect 0, or near equal to far) is not set.
    void Apply();
    // Back to the camera's own projection.
    void Reset();

    static void DescribeFields(engine::Fields<CameraProjectionRig>& f) {
        f("Camera", &CameraProjectionRig::Camera)("Angle", &CameraProjectionRig::Angle)("Factor",
                                                                                       &CameraProjectionRig::Factor);
    }
};

}  // namespace orvane
