#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Mouse look of the walkers: the horizontal look axis yaws the character's transform, the vertical
// one pitches the camera's, both optionally smoothed, with the cursor lock (Escape frees it, a left
// click locks it again).
class WalkerLookRig {
public:
    float YawSensitivity = 2.0f;    // degrees per unit of the horizontal look axis
    float PitchSensitivity = 2.0f;  // degrees per unit of the vertical look axis
    bool ClampPitchEnabled = true;
    float MinimumPitch = -90.0f;
    float MaximumPitch = 90.0f;
    bool Smooth = false;
    float SmoothingRate = 5.0f;  // interpolation factor per second
    bool LockCursor = true;
    engine::Quaternion CharacterTargetRotation = engine::Quaternion::identity();
    engine::Quaternion CameraTargetRotation = engine::Quaternion::identity();
    bool CursorLocked = true;

    // Both targets become the two transforms' local rotations.
    void Init(engine::Transform& character, engine::Transform& camera);
    // One look update from the virtual look axes, then the cursor.
    void LookRotation(engine::Transform& character, engine::Transform& camera);
    // Switches the cursor management; switching it off frees the cursor at once.
    void SetCursorLock(bool value);
    // Polls the cursor keys while the rig manages the cursor.
    void UpdateCursorLock();
    void LockUpdate();
    // The rotation with its pitch clamped to MinimumPitch..MaximumPitch (LookControl::ClampPitch).
    engine::Quaternion ClampPitch(engine::Quaternion q) const;

    static void DescribeFields(engine::Fields<WalkerLookRig>& f) {
        using C = WalkerLookRig;
        f("YawSensitivity", &C::YawSensitivity)("PitchSensitivity", &C::PitchSensitivity)(
            "ClampPitch", &C::ClampPitchEnabled)("MinimumPitch", &C::MinimumPitch)("MaximumPitch", &C::MaximumPitch)(
            "Smooth", &C::Smooth)("SmoothingRate", &C::SmoothingRate)("LockCursor", &C::LockCursor);
    }
};

}  // namespace orvane
