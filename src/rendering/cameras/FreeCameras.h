#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Camera.h"

namespace engine {
class Camera;
class CharacterController;
}  // namespace engine

namespace inputsys {
class InputAction;
class InputActionMap;
}  // namespace inputsys

namespace orvane {

// A camera pose as plain numbers: Euler angles in degrees and a world position.
class CameraPose {
public:
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    void SetFromTransform(const engine::Transform& t);
    // Moves by t turned by the pose's rotation.
    void Translate(const engine::Vector3& t);
    // Angles move as plain numbers (not along the shortest arc); both factors are clamped to 0..1.
    void LerpTowards(const CameraPose& target, float positionFactor, float rotationFactor);
    void ApplyTo(engine::Transform& t) const;
};

// A fly camera on the input system (mouse, keyboard, gamepad) whose pose is eased towards a target pose.
class FreeFlyCamera : public engine::MonoBehaviour {
public:
    static constexpr const char* ActionMapName = "FreeFlyCamera";

    CameraPose targetPose;
    CameraPose smoothedPose;
    float boost = 3.5f;  // exponent of the speed factor 2^boost
    float positionLerpTime = 0.2f;
    float lookSensitivity = 60.0f;
    engine::AnimationCurve sensitivityCurve{engine::Keyframe(0.0f, 0.5f, 0.0f, 5.0f),
                                            engine::Keyframe(1.0f, 2.5f, 0.0f, 0.0f)};
    float rotationLerpTime = 0.01f;
    bool invertY = false;
    inputsys::InputAction* moveAction = nullptr;
    inputsys::InputAction* verticalAction = nullptr;
    inputsys::InputAction* lookAction = nullptr;
    inputsys::InputAction* boostAction = nullptr;

    FreeFlyCamera();
    ~FreeFlyCamera() override;

    engine::Vector2 GetLookDelta() const;
    engine::Vector3 GetTranslationDirection() const;
    float GetBoostDelta() const;
    static bool IsBoostPressed();
    static bool IsRotationAllowed();
    static bool IsEscapePressed();
    static bool IsRightMouseDown();
    static bool IsRightMouseUp();

    static void DescribeFields(engine::Fields<FreeFlyCamera>& f) {
        f("boost", &FreeFlyCamera::boost)("positionLerpTime", &FreeFlyCamera::positionLerpTime)(
            "lookSensitivity", &FreeFlyCamera::lookSensitivity)("rotationLerpTime", &FreeFlyCamera::rotationLerpTime)(
            "invertY", &FreeFlyCamera::invertY);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::unique_ptr<inputsys::InputActionMap> actions_;
};

// A first-person viewer on the legacy input axes, moving through its CharacterController. Its input
// stays off until other code sets inputEnabled.
class FirstPersonMover : public engine::MonoBehaviour {
public:
    static constexpr const char* StartLogText = "FirstPersonMover: input is off until enabled";
    static constexpr const char* LookXAxis = "Mouse X";
    static constexpr const char* LookYAxis = "Mouse Y";
    static constexpr const char* SidewaysAxis = "Horizontal";
    static constexpr const char* ForwardAxis = "Vertical";

    float lookSpeed = 100.0f;
    float moveSpeed = 5.0f;
    engine::Ref<engine::Transform> viewTransform;  // pitches; usually the camera
    bool inputEnabled = true;
    engine::Ref<engine::CharacterController> controller;
    float pitch = 0.0f;

    static void DescribeFields(engine::Fields<FirstPersonMover>& f) {
        f("lookSpeed", &FirstPersonMover::lookSpeed)("moveSpeed", &FirstPersonMover::moveSpeed)(
            "viewTransform", &FirstPersonMover::viewTransform);
    }

protected:
    void Start() override;
    void Update() override;
};

// Moves with a camera by a scaled offset from where both started, and copies its rotation.
class CameraOffsetFollower : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> followedCamera;  // the main camera when none is set
    float followFactor = 1.0f;
    engine::Vector3 cameraStart;
    engine::Vector3 ownStart;

    static void DescribeFields(engine::Fields<CameraOffsetFollower>& f) {
        f("camera", &CameraOffsetFollower::followedCamera)("followFactor", &CameraOffsetFollower::followFactor);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvane
