#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Camera.h"

namespace engine {
class Camera;
class ReflectionProbe;
}  // namespace engine

namespace orvane {

// Turns its camera around a target while mouse button 0 or 1 is held and zooms with the scroll axis,
// leaving the top-left corner to the effect showcase's controls. Runs in the late update, after the
// target moved.
class OrbitCamera : public engine::MonoBehaviour {
public:
    static constexpr const char* ZoomAxisName = "Mouse ScrollWheel";
    static constexpr const char* LookXAxisName = "Mouse X";
    static constexpr const char* LookYAxisName = "Mouse Y";

    engine::Ref<engine::GameObject> target;
    float distance = 10.0f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float appliedDistance = 0.0f;

    // One correction of a full turn each way, then the clamp.
    static float ClampAngle(float angle, float min, float max);
    void UpdateOrbit();

    static void DescribeFields(engine::Fields<OrbitCamera>& f) {
        f("target", &OrbitCamera::target)("distance", &OrbitCamera::distance)("xSpeed", &OrbitCamera::xSpeed)(
            "ySpeed", &OrbitCamera::ySpeed)("yMinLimit", &OrbitCamera::yMinLimit)("yMaxLimit", &OrbitCamera::yMaxLimit);
    }

protected:
    void Start() override;
    void LateUpdate() override { UpdateOrbit(); }

private:
    void Place();
};

// Moves the target to the point under the pointer on the camera's near plane while a mouse button is held.
class PointerDragPlacer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::Transform> target;
    bool dragging = false;

    // Run for every GUI event.
    void OnPointerEvent();

    static void DescribeFields(engine::Fields<PointerDragPlacer>& f) {
        f("camera", &PointerDragPlacer::targetCamera)("target", &PointerDragPlacer::target);
    }

protected:
    void OnGUI() override { OnPointerEvent(); }
};

// Keeps its reflection probe at the main camera's position mirrored in the plane y = 0, rendered every frame.
class MirroredReflectionProbe : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ReflectionProbe> probe;
    engine::Ref<engine::Transform> cameraTransform;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvane
