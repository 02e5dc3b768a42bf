#pragma once

#include "motor/MoverCore.h"

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace orvane {

// The game's movement driver for its characters: a MoverCore that keeps the body upright, can lock
// its horizontal position while an animation plays in place, and lets action states switch the
// base driver's physics step (off while the body is kinematic) and turning (AllowRotation).
class RootMotionBridge : public MoverCore {
public:
    // Rotation frozen, position x and z frozen.
    static constexpr auto LockedConstraints = static_cast<engine::RigidbodyConstraints>(122);
    // Rotation frozen only.
    static constexpr auto UnlockedConstraints = static_cast<engine::RigidbodyConstraints>(112);
    // Rotation about x and z frozen: the body may turn about the vertical axis.
    static constexpr auto YawFreeConstraints = static_cast<engine::RigidbodyConstraints>(80);

    // The object's rigid body, fetched again when the cached one is missing or destroyed.
    engine::Ref<engine::Rigidbody> Body();
    bool IsHorizontalLocked() const { return isHorizontalLocked_; }
    // Writes the flag only.
    void SetIsHorizontalLocked(bool value) { isHorizontalLocked_ = value; }
    // The base driver's per-frame turning runs only while set.
    bool AllowRotation = false;

    // Once until unlocked: the flag, and constraints 122 when there is a body.
    void LockHorizontalPosition();
    // Clear the flag; constraints 112 (rotation frozen) when there is a body.
    void UnlockHorizontalPosition();
    // Clear the flag; constraints 80 (yaw free) when there is a body.
    void UnlockHorizontalPositionAndYaw();

    void Awake() override;
    void UpdateMovement() override;
    void UpdateRotation() override;

private:
    bool isHorizontalLocked_ = false;
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace orvane
