/*
 * Turns mouse movement into rotations of the character's body and the camera, keeping a target
 * rotation for each. Bind seeds the targets, ApplyLook turns them by each frame's yaw and pitch,
 * and smoothing eases the real rotations towards them. The pitch clamp and the cursor handling are
 * passed on to LookControl.
 */
#include "motor/samples/walkers/MouseLookRig.h"

#include "motor/samples/walkers/LookControl.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace orvane {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

float MouseLookRig::PitchLimit(float value) { return Mathf::Clamp(value, -180.0f, 180.0f); }

// Call this before a smoothed look; otherwise the targets start at identity and both transforms
// swing towards it.
void MouseLookRig::Bind(engine::Transform& character, engine::Transform& camera) {
    characterTarget_ = character.localRotation();
    cameraTarget_ = camera.localRotation();
}

void MouseLookRig::ApplyLook(RigidMoverBody& character, engine::Transform& camera) {
    const float yaw = engine::Input::GetAxis(kYawAxis) * sensitivityX_;
    const float pitch = engine::Input::GetAxis(kPitchAxis) * sensitivityY_;
    const Quaternion yawRotation = Quaternion::Euler(0.0f, yaw, 0.0f);
    // The sign is flipped: an axis value of 1.5 at sensitivity 2 turns the camera by -3 degrees
    // about x.
    const Quaternion pitchRotation = Quaternion::Euler(-pitch, 0.0f, 0.0f);
    characterTarget_ = characterTarget_ * yawRotation;
    cameraTarget_ = cameraTarget_ * pitchRotation;
    // Clamping the target itself keeps movement past the limit from piling up, so the view answers
    // at once when the mouse reverses.
    if (clampVertical_) cameraTarget_ = ClampPitch(cameraTarget_);
    const float dt = engine::Time::deltaTime();
    if (smooth_) {
        // Smoothed yaw follows a spinning carrier.
        if (character.RotateWithCarrier() && character.IsOnCarrier() &&
            character.GroundAngularVelocity() != Vector3::zero())
            characterTarget_ = characterTarget_ * Quaternion::Euler(character.GroundAngularVelocity() *
                                                                    (Mathf::Rad2Deg * dt));
        // The smooth time acts as a rate: 5 at a frame time of 0.02 s covers 0.1 of the remaining
        // turn, a larger value follows faster, and 0 holds the rotation still.
        character.SetRotation(Quaternion::Slerp(character.Rotation(), characterTarget_, smoothTime_ * dt));
        camera.set_localRotation(Quaternion::Slerp(camera.localRotation(), cameraTarget_, smoothTime_ * dt));
    } else {
        // Unsmoothed turns start from the current rotations, so the targets have no part in the
        // result here.
        character.SetRotation(character.Rotation() * yawRotation);
        Quaternion local = camera.localRotation() * pitchRotation;
        if (clampVertical_) local = ClampPitch(local);
        camera.set_localRotation(local);
    }
    RefreshCursor();
}

void MouseLookRig::SetCursorLock(bool value) {
    lockCursor_ = value;
    // RefreshCursor stops polling once the flag is off, so a locked cursor would otherwise stay
    // locked.
    if (!value) LookControl::FreeCursor();
}

void MouseLookRig::RefreshCursor() {
    if (lockCursor_) PollCursorKeys();
}

// The helper changes the lock flag through a reference, which carries the state from frame to
// frame.
void MouseLookRig::PollCursorKeys() { LookControl::PollCursorKeys(isCursorLocked_, unlockKey_); }

Quaternion MouseLookRig::ClampPitch(Quaternion q) const { return LookControl::ClampPitch(q, minPitch_, maxPitch_); }

// Values written straight to the fields bypass the setters, so each is passed through its own
// again: a sensitivity of -1 becomes 0, a pitch limit of 200 becomes 180.
void MouseLookRig::OnValidate() {
    SetSensitivityX(sensitivityX_);
    SetSensitivityY(sensitivityY_);
    SetSmoothTime(smoothTime_);
    SetMinPitch(minPitch_);
    SetMaxPitch(maxPitch_);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MouseLookRig, MouseLookRig)
