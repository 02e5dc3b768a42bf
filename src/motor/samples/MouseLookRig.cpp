#include "motor/samples/MouseLookRig.h"

#include "engine/core/Cursor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace orvane {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

float MouseLookRig::PitchLimit(float value) { return Mathf::Clamp(value, -180.0f, 180.0f); }

void MouseLookRig::Bind(engine::Transform& character, engine::Transform& camera) {
    characterTarget_ = character.localRotation();
    cameraTarget_ = camera.localRotation();
}

void MouseLookRig::ApplyLook(RigidMoverBody& character, engine::Transform& camera) {
    const float yaw = engine::Input::GetAxis(kYawAxis) * sensitivityX_;
    const float pitch = engine::Input::GetAxis(kPitchAxis) * sensitivityY_;
    const Quaternion yawRotation = Quaternion::Euler(0.0f, yaw, 0.0f);
    const Quaternion pitchRotation = Quaternion::Euler(-pitch, 0.0f, 0.0f);
    characterTarget_ = characterTarget_ * yawRotation;
    cameraTarget_ = cameraTarget_ * pitchRotation;
    if (clampVertical_) cameraTarget_ = ClampPitch(cameraTarget_);
    const float dt = engine::Time::deltaTime();
    if (smooth_) {
        // Smoothed yaw follows a spinning carrier.
        if (character.RotateWithCarrier() && character.IsOnCarrier() &&
            character.GroundAngularVelocity() != Vector3::zero())
            characterTarget_ = characterTarget_ * Quaternion::Euler(character.GroundAngularVelocity() *
                                                                    (Mathf::Rad2Deg * dt));
        character.SetRotation(Quaternion::Slerp(character.Rotation(), characterTarget_, smoothTime_ * dt));
        camera.set_localRotation(Quaternion::Slerp(camera.localRotation(), cameraTarget_, smoothTime_ * dt));
    } else {
        character.SetRotation(character.Rotation() * yawRotation);
        Quaternion local = camera.localRotation() * pitchRotation;
        if (clampVertical_) local = ClampPitch(local);
        camera.set_localRotation(local);
    }
    RefreshCursor();
}

void MouseLookRig::SetCursorLock(bool value) {
    lockCursor_ = value;
    if (value) return;
    engine::Cursor::set_lockState(engine::CursorLockMode::None);
    engine::Cursor::set_visible(true);
}

void MouseLookRig::RefreshCursor() {
    if (lockCursor_) PollCursorKeys();
}

void MouseLookRig::PollCursorKeys() {
    if (engine::Input::GetKeyUp(unlockKey_)) isCursorLocked_ = false;
    else if (engine::Input::GetMouseButtonUp(0)) isCursorLocked_ = true;
    engine::Cursor::set_lockState(isCursorLocked_ ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    engine::Cursor::set_visible(!isCursorLocked_);
}

// The pitch is read as twice the angle whose tangent is x / w. It is taken with atan2 on the
// rotation with w >= 0 (q and -q are one rotation) rather than by dividing by w, so a half turn
// (w = 0) gives a finite pitch; the clamped rotation keeps y, z and w and gets the x that makes
// x / w the tangent of half the clamped pitch, scaled to a unit rotation.
Quaternion MouseLookRig::ClampPitch(Quaternion q) const {
    if (q.w < 0.0f) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
    const float angle = 2.0f * Mathf::Rad2Deg * std::atan2(q.x, q.w);
    const float clamped = Mathf::Clamp(angle, minPitch_, maxPitch_);
    if (clamped == angle) return q.normalized();
    const float half = clamped * Mathf::Deg2Rad * 0.5f;
    const float c = std::cos(half);
    Quaternion r(std::sin(half) * q.w, q.y * c, q.z * c, q.w * c);
    // A pure half turn about x (w, y and z all 0): the clamped pitch alone.
    if (Quaternion::Dot(r, r) < 1e-12f) r = Quaternion(std::sin(half), 0.0f, 0.0f, c);
    return r.normalized();
}

void MouseLookRig::OnValidate() {
    SetSensitivityX(sensitivityX_);
    SetSensitivityY(sensitivityY_);
    SetSmoothTime(smoothTime_);
    SetMinPitch(minPitch_);
    SetMaxPitch(maxPitch_);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MouseLookRig, MouseLookRig)
