/*
 * Switches the rigid body's constraints and gates the base driver's physics step and turning. Each
 * lock or unlock writes a whole constraint set, so the latest write replaces whatever was set
 * before.
 */
#include "motor/RootMotionBridge.h"

#include "motor/FootingProbe.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<engine::Rigidbody> RootMotionBridge::Body() {
    if (!body_) body_ = GetComponent<engine::Rigidbody>();
    return body_;
}

void RootMotionBridge::LockHorizontalPosition() {
    // A repeated lock returns before touching the body, so constraints changed elsewhere in the
    // meantime stay as they are.
    if (isHorizontalLocked_) return;
    isHorizontalLocked_ = true;
    if (auto body = Body()) body->set_constraints(LockedConstraints);
}

void RootMotionBridge::UnlockHorizontalPosition() {
    isHorizontalLocked_ = false;
    if (auto body = Body()) body->set_constraints(UnlockedConstraints);
}

void RootMotionBridge::UnlockHorizontalPositionAndYaw() {
    isHorizontalLocked_ = false;
    if (auto body = Body()) body->set_constraints(YawFreeConstraints);
}

void RootMotionBridge::Awake() {
    MoverCore::Awake();
    SetCanCrouch(false);
    if (auto probe = GetComponent<FootingProbe>()) probe->SetEvaluateEdges(false);
    if (auto body = Body()) body->set_constraints(LockedConstraints);
}

void RootMotionBridge::UpdateMovement() {
    auto body = Body();
    // Only a kinematic body skips the step; with no body at all the base still runs.
    if (body && body->isKinematic()) return;
    MoverCore::UpdateMovement();
}

void RootMotionBridge::UpdateRotation() {
    if (AllowRotation) MoverCore::UpdateRotation();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RootMotionBridge, RootMotionBridge)
