#pragma once

#include "motor/RigidMoverBody.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// First-person mouse look: the horizontal mouse axis yaws the character's rigid body, the vertical
// one pitches a camera transform within limits, both optionally smoothed; the rig also locks the
// cursor (a click) and frees it (the unlock key).
class MouseLookRig : public engine::MonoBehaviour {
public:
    // Legacy input axes of the mouse.
    static constexpr const char* kYawAxis = "Mouse X";
    static constexpr const char* kPitchAxis = "Mouse Y";

    // --- Overridable operations, in dispatch order ------------------------------------------------
    // Both targets become the two transforms' local rotations.
    virtual void Bind(engine::Transform& character, engine::Transform& camera);
    // One look update, then the cursor.
    virtual void ApplyLook(RigidMoverBody& character, engine::Transform& camera);
    // Switches the cursor management; switching it off frees the cursor at once.
    virtual void SetCursorLock(bool value);
    // Polls the cursor keys while the rig manages the cursor.
    virtual void RefreshCursor();
    // The unlock key released this frame frees the cursor, else a left click released locks it.
    virtual void PollCursorKeys();
    void OnValidate() override;

    // The rotation with its pitch (about x) clamped to MinPitch..MaxPitch; always a unit rotation.
    engine::Quaternion ClampPitch(engine::Quaternion q) const;

    bool LockCursor() const { return lockCursor_; }
    void SetLockCursor(bool value) { lockCursor_ = value; }
    engine::KeyCode UnlockKey() const { return unlockKey_; }
    void SetUnlockKey(engine::KeyCode value) { unlockKey_ = value; }
    float SensitivityX() const { return sensitivityX_; }
    void SetSensitivityX(float value) { sensitivityX_ = AtLeastZero(value); }
    float SensitivityY() const { return sensitivityY_; }
    void SetSensitivityY(float value) { sensitivityY_ = AtLeastZero(value); }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool value) { smooth_ = value; }
    float SmoothTime() const { return smoothTime_; }
    void SetSmoothTime(float value) { smoothTime_ = AtLeastZero(value); }
    bool ClampVertical() const { return clampVertical_; }
    void SetClampVertical(bool value) { clampVertical_ = value; }
    float MinPitch() const { return minPitch_; }
    void SetMinPitch(float value) { minPitch_ = PitchLimit(value); }
    float MaxPitch() const { return maxPitch_; }
    void SetMaxPitch(float value) { maxPitch_ = PitchLimit(value); }
    bool IsCursorLocked() const { return isCursorLocked_; }
    void SetIsCursorLocked(bool value) { isCursorLocked_ = value; }
    const engine::Quaternion& CharacterTarget() const { return characterTarget_; }
    const engine::Quaternion& CameraTarget() const { return cameraTarget_; }

    static void DescribeFields(engine::Fields<MouseLookRig>& f) {
        f("lockCursor", &MouseLookRig::lockCursor_)("unlockKey", &MouseLookRig::unlockKey_)(
            "sensitivityX", &MouseLookRig::sensitivityX_)("sensitivityY", &MouseLookRig::sensitivityY_)(
            "smooth", &MouseLookRig::smooth_)("smoothTime", &MouseLookRig::smoothTime_)(
            "clampVertical", &MouseLookRig::clampVertical_)("minPitch", &MouseLookRig::minPitch_)(
            "maxPitch", &MouseLookRig::maxPitch_);
    }

private:
    static float AtLeastZero(float value) { return value > 0.0f ? value : 0.0f; }
    static float PitchLimit(float value);

    bool lockCursor_ = true;
    engine::KeyCode unlockKey_ = engine::KeyCode::Escape;
    float sensitivityX_ = 2.0f;
    float sensitivityY_ = 2.0f;
    bool smooth_ = false;
    float smoothTime_ = 5.0f;
    bool clampVertical_ = true;
    float minPitch_ = -90.0f;
    float maxPitch_ = 90.0f;
    bool isCursorLocked_ = true;
    engine::Quaternion characterTarget_ = engine::Quaternion::identity();
    engine::Quaternion cameraTarget_ = engine::Quaternion::identity();
};

}  // namespace orvane
