/*
 * Adds look input to two stored target rotations, yaw for the character and pitch for the camera,
 * and brings the transforms to them at once or by interpolation. Init must run before the first
 * LookRotation; otherwise the targets start from identity and the starting pose is lost.
 */
#include "motor/samples/walkers/WalkerLookRig.h"

#include "motor/samples/walkers/LookControl.h"
#include "motor/samples/walkers/MouseLookRig.h"
#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"

namespace orvane {

using engine::Quaternion;

void WalkerLookRig::Init(engine::Transform& character, engine::Transform& camera) {
    CharacterTargetRotation = character.localRotation();
    CameraTargetRotation = camera.localRotation();
}

void WalkerLookRig::LookRotation(engine::Transform& character, engine::Transform& camera) {
    const float yaw = VirtualInputHub::GetAxis(MouseLookRig::kYawAxis) * YawSensitivity;
    const float pitch = VirtualInputHub::GetAxis(MouseLookRig::kPitchAxis) * PitchSensitivity;
    CharacterTargetRotation = CharacterTargetRotation * Quaternion::Euler(0.0f, yaw, 0.0f);
    CameraTargetRotation = CameraTargetRotation * Quaternion::Euler(-pitch, 0.0f, 0.0f);
    // The stored target itself is clamped, so input beyond the limit does not pile up and have to
    // be undone before the view turns back.
    if (ClampPitchEnabled) CameraTargetRotation = ClampPitch(CameraTargetRotation);
    if (Smooth) {
        // A share of the remaining turn: rate 5 and a 0.02 s frame close a tenth of the gap.
        const float t = SmoothingRate * engine::Time::deltaTime();
        character.set_localRotation(Quaternion::Slerp(character.localRotation(), CharacterTargetRotation, t));
        camera.set_localRotation(Quaternion::Slerp(camera.localRotation(), CameraTargetRotation, t));
    } else {
        character.set_localRotation(CharacterTargetRotation);
        camera.set_localRotation(CameraTargetRotation);
    }
    UpdateCursorLock();
}

void WalkerLookRig::SetCursorLock(bool value) {
    LockCursor = value;
    if (!value) LookControl::FreeCursor();
}

void WalkerLookRig::UpdateCursorLock() {
    if (LockCursor) LockUpdate();
}

void WalkerLookRig::LockUpdate() { LookControl::PollCursorKeys(CursorLocked, engine::KeyCode::Escape); }

Quaternion WalkerLookRig::ClampPitch(Quaternion q) const {
    return LookControl::ClampPitch(q, MinimumPitch, MaximumPitch);
}

}  // namespace orvane
