#pragma once

#include "motor/samples/walkers/WalkerGroundTuning.h"
#include "motor/samples/walkers/WalkerLookRig.h"
#include "motor/samples/walkers/WalkerMoveTuning.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// First-person walker on a capsule rigid body: mouse look (yaw on the character, pitch on its camera),
// camera-relative walking by impulses up to a target speed by direction and run key, a slope curve,
// jumps, a sphere-cast ground check, sticking to the ground after walking off a step, and sleep when
// standing still. Input comes through VirtualInputHub (the axes and jump button of the motor's names).
class PhysicsWalkerController : public engine::MonoBehaviour {
public:
    // Ground steeper than this (degrees from up) is not stuck to after walking off a step.
    static constexpr float kStickMaxAngle = 85.0f;
    // Drag of the body on the ground.
    static constexpr float kGroundDrag = 5.0f;

    engine::Ref<engine::Camera> Camera;  // the view camera, a child of the character
    WalkerMoveTuning MoveTuning;
    WalkerLookRig LookRig;
    WalkerGroundTuning GroundTuning;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void RotateView();
    void GroundCheck();
    void StickToGround();
    float SlopeFactor() const;
    engine::Vector2 ReadMoveInput();

    engine::Vector3 Velocity() const { return body_ ? body_->velocity() : engine::Vector3::zero(); }
    bool Grounded() const { return grounded_; }
    bool Jumping() const { return jumping_; }
    bool Running() const { return MoveTuning.Running; }
    bool JumpRequested() const { return jumpRequested_; }
    bool PreviouslyGrounded() const { return previouslyGrounded_; }
    const engine::Vector3& GroundNormal() const { return groundNormal_; }
    const engine::Ref<engine::Rigidbody>& Body() const { return body_; }

    static void DescribeFields(engine::Fields<PhysicsWalkerController>& f) {
        using C = PhysicsWalkerController;
        f("Camera", &C::Camera)("MoveTuning", &C::MoveTuning)("LookRig", &C::LookRig)("GroundTuning", &C::GroundTuning);
    }

private:
    // The capsule's probe sphere cast down over distance below its centre; false without a capsule.
    bool CastDown(float distance, engine::RaycastHit& hit) const;

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::CapsuleCollider> capsule_;
    engine::Vector3 groundNormal_ = engine::Vector3::zero();
    bool jumpRequested_ = false;
    bool previouslyGrounded_ = false;
    bool jumping_ = false;
    bool grounded_ = false;
};

}  // namespace orvane
