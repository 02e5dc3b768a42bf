/*
 * Drives a rigid body as a first-person walker, with the work split between two engine callbacks.
 * Update turns the view and latches a jump press; FixedUpdate probes the ground, reads the axes,
 * pushes the body and consumes the latch. GroundCheck has to come first in the physics step,
 * because the push, the drag, the jump and the sticking read the grounded flags or the normal it
 * writes. Start must run before both, since it fetches the body and seeds the look targets.
 */
#include "motor/samples/walkers/PhysicsWalkerController.h"

#include "motor/MoverCore.h"
#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace orvane {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void PhysicsWalkerController::Start() {
    body_ = GetComponent<engine::Rigidbody>();
    capsule_ = GetComponent<engine::CapsuleCollider>();
    LookRig.Init(*transformPtr(), *Camera->transform());
}

void PhysicsWalkerController::Update() {
    RotateView();
    // A press shows for one frame while physics steps run at their own rate, so the flag holds it
    // until the next FixedUpdate.
    if (VirtualInputHub::GetButtonDown(MoverCore::kJumpButton) && !jumpRequested_) jumpRequested_ = true;
}

void PhysicsWalkerController::RotateView() {
    if (std::fabs(engine::Time::timeScale()) < Mathf::Epsilon) return;
    engine::Transform& self = *transformPtr();
    const float oldYaw = self.eulerAngles().y;
    LookRig.LookRotation(self, *Camera->transform());
    if (grounded_ || GroundTuning.AirControl) {
        // Turns the momentum along with the view. A yaw going from 350 to 10 degrees gives -340,
        // which is the same rotation as +20, so the wrap needs no special case.
        const engine::Quaternion turn = engine::Quaternion::AngleAxis(self.eulerAngles().y - oldYaw, Vector3::up());
        body_->set_velocity(turn * body_->velocity());
    }
}

bool PhysicsWalkerController::CastDown(float distance, engine::RaycastHit& hit) const {
    if (!capsule_) return false;
    const float radius = capsule_->radius() * (1.0f - GroundTuning.ShellOffset);
    return engine::Physics::SphereCast(transformPtr()->position(), radius, Vector3::down(), hit, distance,
                                       engine::Physics::AllLayers, engine::QueryTriggerInteraction::Ignore);
}

void PhysicsWalkerController::GroundCheck() {
    previouslyGrounded_ = grounded_;
    engine::RaycastHit hit;
    // Travel from the capsule's centre to the centre of its lower cap: height 1.8 and radius 0.5
    // give 0.9 - 0.5 = 0.4, and an unshrunk sphere then just reaches the foot.
    const float reach = capsule_ ? capsule_->height() / 2.0f - capsule_->radius() : 0.0f;
    if (CastDown(reach + GroundTuning.GroundCheckDistance, hit)) {
        grounded_ = true;
        groundNormal_ = hit.normal();
    } else {
        grounded_ = false;
        groundNormal_ = Vector3::up();
    }
    // Only a change from air to ground ends a jump. On the steps right after take-off the probe
    // may still hit the ground, and the jump must survive them.
    if (!previouslyGrounded_ && grounded_ && jumping_) jumping_ = false;
}

void PhysicsWalkerController::StickToGround() {
    engine::RaycastHit hit;
    const float reach = capsule_ ? capsule_->height() / 2.0f - capsule_->radius() : 0.0f;
    if (!CastDown(reach + GroundTuning.StickToGroundDistance, hit)) return;
    if (std::fabs(Vector3::Angle(hit.normal(), Vector3::up())) < kStickMaxAngle)
        body_->set_velocity(Vector3::ProjectOnPlane(body_->velocity(), hit.normal()));
}

float PhysicsWalkerController::SlopeFactor() const {
    return MoveTuning.SlopeCurve.Evaluate(Vector3::Angle(groundNormal_, Vector3::up()));
}

Vector2 PhysicsWalkerController::ReadMoveInput() {
    const Vector2 input(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis),
                        VirtualInputHub::GetAxis(MoverCore::kVerticalAxis));
    MoveTuning.UpdateTargetSpeed(input);
    return input;
}

void PhysicsWalkerController::FixedUpdate() {
    GroundCheck();
    const Vector2 input = ReadMoveInput();
    const bool moving = std::fabs(input.x) > Mathf::Epsilon || std::fabs(input.y) > Mathf::Epsilon;
    if (moving && (GroundTuning.AirControl || grounded_)) {
        const engine::Transform& view = *Camera->transform();
        Vector3 desired = view.forward() * input.y + view.right() * input.x;
        // Projecting shortens the vector when the view looks up or down, so it is normalized again
        // before the speed is applied.
        desired = Vector3::ProjectOnPlane(desired, groundNormal_).normalized();
        const float speed = MoveTuning.CurrentTargetSpeed;
        desired = Vector3(desired.x * speed, desired.y * speed, desired.z * speed);
        if (body_->velocity().sqrMagnitude() < speed * speed)
            body_->AddForce(desired * SlopeFactor(), engine::ForceMode::Impulse);
    }
    if (grounded_) {
        body_->set_drag(kGroundDrag);
        if (jumpRequested_) {
            body_->set_drag(0.0f);
            const Vector3 v = body_->velocity();
            // Dropping the vertical speed first makes the jump impulse act the same whether the
            // body was moving up or down a slope.
            body_->set_velocity(Vector3(v.x, 0.0f, v.z));
            body_->AddForce(Vector3(0.0f, MoveTuning.JumpForce, 0.0f), engine::ForceMode::Impulse);
            jumping_ = true;
        }
        if (!jumping_ && std::fabs(input.x) < Mathf::Epsilon && std::fabs(input.y) < Mathf::Epsilon &&
            body_->velocity().magnitude() < 1.0f)
            body_->Sleep();
    } else {
        body_->set_drag(0.0f);
        // Runs just on the first step off the ground, and not after a jump, which it would
        // flatten.
        if (previouslyGrounded_ && !jumping_) StickToGround();
    }
    // Cleared on the ground and in the air alike, so a press made in mid-air is not saved for the
    // landing.
    jumpRequested_ = false;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PhysicsWalkerController, PhysicsWalkerController)
