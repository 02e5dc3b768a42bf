/*
 * Each frame works out wanted yaw and pitch angles, from accumulated axis input or directly from
 * the pointer, and smooths the applied angles towards them. The result is composed onto the
 * rotation captured in Start, so angles are offsets from that pose and do not build up in the
 * transform.
 */
#include "motor/samples/cameras/PointerLookRotator.h"

#include "motor/samples/walkers/MouseLookRig.h"
#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace orvane {

using engine::Mathf;

void PointerLookRotator::Start() { startRotation_ = transformPtr()->localRotation(); }

void PointerLookRotator::Update() {
    engine::Transform& self = *transformPtr();
    self.set_localRotation(startRotation_);
    float& yaw = targetAngles_.y;
    float& pitch = targetAngles_.x;
    if (Relative) {
        const float h = VirtualInputHub::GetAxis(MouseLookRig::kYawAxis);
        const float v = VirtualInputHub::GetAxis(MouseLookRig::kPitchAxis);
        // Wanted and applied angles shift together, which keeps the gap that SmoothDamp closes:
        // 190 and 185 become -170 and -175.
        if (yaw > 180.0f) {
            yaw -= 360.0f;
            followAngles_.y -= 360.0f;
        }
        if (pitch > 180.0f) {
            pitch -= 360.0f;
            followAngles_.x -= 360.0f;
        }
        if (yaw < -180.0f) {
            yaw += 360.0f;
            followAngles_.y += 360.0f;
        }
        if (pitch < -180.0f) {
            pitch += 360.0f;
            followAngles_.x += 360.0f;
        }
        yaw += h * RotationSpeed;
        pitch += v * RotationSpeed;
        // The range is centred on the start rotation, so 70 allows -35 to 35 degrees.
        yaw = Mathf::Clamp(yaw, -RotationRange.y * 0.5f, RotationRange.y * 0.5f);
        pitch = Mathf::Clamp(pitch, -RotationRange.x * 0.5f, RotationRange.x * 0.5f);
    } else {
        const engine::Vector3 pointer = engine::Input::mousePosition();
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        // Maps the screen onto the range: x 750 of 1000 with range 70 gives -35 + 52.5 = 17.5
        // degrees. A zero width counts as the left edge.
        yaw = -RotationRange.y * 0.5f + RotationRange.y * Mathf::Clamp01(width > 0.0f ? pointer.x / width : 0.0f);
        pitch = -RotationRange.x * 0.5f + RotationRange.x * Mathf::Clamp01(height > 0.0f ? pointer.y / height : 0.0f);
    }
    const float dt = engine::Time::deltaTime();
    // SmoothDamp updates followVelocity_ by reference, so each axis needs its own velocity kept
    // between frames.
    for (int axis = 0; axis < 3; ++axis)
        followAngles_[axis] = Mathf::SmoothDamp(followAngles_[axis], targetAngles_[axis], followVelocity_[axis],
                                                DampingTime, Mathf::Infinity, dt);
    self.set_localRotation(startRotation_ * engine::Quaternion::Euler(-followAngles_.x, followAngles_.y, 0.0f));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PointerLookRotator, PointerLookRotator)
