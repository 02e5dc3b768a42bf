#pragma once

#include "motor/FootingProbeBase.h"
#include "motor/GroundHit.h"

#include "engine/core/Coroutine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

namespace orvane {

// Moves a character's rigid body: once per physics step a driver hands it a desired velocity (or a
// root-motion velocity); it grounds the body through its ground probe, accelerates relative to the
// ground, slides, sticks to the ground, caps speeds and lands without bouncing. Its own gravity
// replaces the engine's. After the physics update its post-physics loop (CarrierDriver) can push the
// body out of static colliders and carry it with a moving carrier.
class RigidMoverBody : public engine::MonoBehaviour {
public:
    static constexpr size_t kOverlapBufferSize = 8;
    static constexpr const char* kNoProbeMessage = "RigidMoverBody: no ground probe on ";
    static constexpr const char* kNoBodyMessage = "RigidMoverBody: no rigid body on ";
    static constexpr const char* kMaterialMessage = "RigidMoverBody: a frictionless material was given to ";
    static constexpr const char* kMaterialName = "MoverFrictionless";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Editor validation: the tuning values clamped as their setters do, then the carrier loop rule.
    void OnValidate() override;

    // --- Operations of the game -------------------------------------------------------------------
    // Replaces the velocity's part along up (the stored velocity while frozen).
    void SetVerticalVelocity(const engine::Vector3& value);
    // Keeps the body off the ground for seconds (and at least the next step).
    void ForceUngrounded(float seconds);
    void EnableGroundSnapping();
    void DisableGroundSnapping();
    // Freezing stores the velocities and holds the body kinematic; releasing makes it dynamic again
    // and, with restoreMomentum, gives the stored velocities back.
    void SetFrozen(bool frozen, bool restoreMomentum);
    // Zero velocity (the stored velocity while frozen).
    void StopMotion();

    // --- Operations of the drivers ----------------------------------------------------------------
    // The velocity's part along up replaced by up × speed.
    void Launch(float speed);
    // Slerps the body towards a direction at a fraction of degreesPerSecond (in radians) per second.
    void RotateTowards(const engine::Vector3& direction, float degreesPerSecond, bool planar);
    engine::Quaternion Rotation();
    void SetRotation(const engine::Quaternion& value);
    // The body's velocity relative to the ground it stands on.
    engine::Vector3 RelativeVelocity();
    void SetRelativeVelocity(const engine::Vector3& value);
    float SpeedAlongForward();

    // Decides whether the body stands on ground, probing only when it moved or had no ground.
    void UpdateGrounding(const engine::Vector3& up, bool& moved);
    void Move(engine::Vector3 desired, const engine::Vector3& up, float maxSpeed, float acceleration, float deceleration,
              float friction, float brakingFriction, bool flatten, bool grounded);
    void MoveWithRootMotion(engine::Vector3 motion, const engine::Vector3& up, float maxSpeed, bool flatten,
                            bool grounded);
    // Post-move corrections, in this order after a move.
    void ApplyGroundStick(const engine::Vector3& up);
    void ClampLateralSpeed(const engine::Vector3& up);
    void ClampVerticalSpeed(const engine::Vector3& up, bool grounded);
    void SweepAirborne(const engine::Vector3& up, bool hasGround);
    // One complete physics step: grounding, move and corrections.
    void Step(const engine::Vector3& desired, const engine::Vector3& up, float maxSpeed, float acceleration,
              float deceleration, float friction, float brakingFriction, bool& grounded, bool flatten);
    void StepWithRootMotion(const engine::Vector3& motion, const engine::Vector3& up, float maxSpeed, bool& grounded,
                            bool flatten);
    void ResetGroundContact(const engine::Vector3& up);

    // Whether a capsule of that height fits at the current pose (the crouch test).
    bool CanFitHeight(float height);
    void SetCapsuleHeight(float height);
    void SetCapsule(const engine::Vector3& center, float radius, float height);
    void SetCapsuleSize(float radius, float height);
    // Colliders other than the probe's capsule that overlap a capsule, in the buffer all motors share.
    std::span<engine::Ref<engine::Collider>> OverlapCapsule(const engine::Vector3& point1, const engine::Vector3& point2,
                                                            float radius, int32_t& count, engine::LayerMask mask,
                                                            engine::QueryTriggerInteraction trigger);
    std::span<engine::Ref<engine::Collider>> OverlapAtPose(const engine::Vector3& position,
                                                           const engine::Quaternion& rotation, int32_t& count,
                                                           engine::LayerMask mask,
                                                           engine::QueryTriggerInteraction trigger);
    bool ProbeAt(const engine::Vector3& position, const engine::Quaternion& rotation, GroundHit& contact,
                 float distance);
    bool ProbeHere(GroundHit& contact, float distance);
    void AddForce(const engine::Vector3& force, engine::ForceMode mode);
    // Quadratic drag on the relative velocity.
    void ApplyDrag(float coefficient, bool planar);
    // Lowers a pose onto static walkable ground below it.
    void SnapPoseToGround(engine::Vector3& position, const engine::Quaternion& rotation);
    bool IsWithinSlopeLimit();

    // --- The post-physics loop --------------------------------------------------------------------
    // Starts the loop while enabled, active and one of its switches is on; stops it otherwise.
    void UpdateCarrierDriver();
    // Pushes a pose out of the static colliders it overlaps.
    void Depenetrate(engine::Vector3& position, const engine::Quaternion& rotation);
    // Sets a pose down onto a kinematic carrier and moves (and turns) it along.
    void RideCarrier(engine::Vector3& position, engine::Quaternion& rotation);
    bool IsCarrierDriverRunning() const { return carrierDriver_ != nullptr; }

    // --- Tuning -----------------------------------------------------------------------------------
    float MaxLateralSpeed() const { return maxLateralSpeed_; }
    void SetMaxLateralSpeed(float value) { maxLateralSpeed_ = AtLeastZero(value); }
    float MaxRiseSpeed() const { return maxRiseSpeed_; }
    void SetMaxRiseSpeed(float value) { maxRiseSpeed_ = AtLeastZero(value); }
    float MaxFallSpeed() const { return maxFallSpeed_; }
    void SetMaxFallSpeed(float value) { maxFallSpeed_ = AtLeastZero(value); }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    const engine::Vector3& Gravity() const { return gravity_; }
    void SetGravity(const engine::Vector3& value) { gravity_ = value; }
    bool SlideOnSteepSlopes() const { return slideOnSteepSlopes_; }
    void SetSlideOnSteepSlopes(bool value) { slideOnSteepSlopes_ = value; }
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float value);
    float SlideGravityMultiplier() const { return slideGravityMultiplier_; }
    void SetSlideGravityMultiplier(float value) { slideGravityMultiplier_ = value > 1.0f ? value : 1.0f; }
    bool StickToGround() const { return stickToGround_; }
    void SetStickToGround(bool value) { stickToGround_ = value; }
    float StickToGroundForce() const { return stickToGroundForce_; }
    void SetStickToGroundForce(float value);
    bool FollowCarriers() const { return followCarriers_; }
    void SetFollowCarriers(bool value);
    bool ResolveOverlaps() const { return resolveOverlaps_; }
    void SetResolveOverlaps(bool value);

    const engine::Vector3& MovementNormal() const { return movementNormal_; }
    void SetMovementNormal(const engine::Vector3& value) { movementNormal_ = value; }
    float GroundSnapDistance() const { return groundSnapDistance_; }
    void SetGroundSnapDistance(float value) { groundSnapDistance_ = value; }
    bool GroundSnapping() const { return groundSnapping_; }
    const engine::Ref<FootingProbeBase>& GroundProbe() const { return groundProbe_; }
    void SetGroundProbe(const engine::Ref<FootingProbeBase>& value) { groundProbe_ = value; }
    bool IsOnCarrier() const { return isOnCarrier_; }
    void SetIsOnCarrier(bool value) { isOnCarrier_ = value; }
    bool IsSliding() const { return isSliding_; }
    void SetIsSliding(bool value) { isSliding_ = value; }
    const engine::Vector3& GroundVelocity() const { return groundVelocity_; }
    void SetGroundVelocity(const engine::Vector3& value) { groundVelocity_ = value; }
    const engine::Vector3& GroundAngularVelocity() const { return groundAngularVelocity_; }
    void SetGroundAngularVelocity(const engine::Vector3& value) { groundAngularVelocity_ = value; }
    bool RotateWithCarrier() const { return rotateWithCarrier_; }
    void SetRotateWithCarrier(bool value) { rotateWithCarrier_ = value; }
    const engine::Ref<engine::Rigidbody>& Body() const { return body_; }
    void SetBody(const engine::Ref<engine::Rigidbody>& value) { body_ = value; }
    bool IsFrozen() const { return isFrozen_.load(); }
    void SetIsFrozen(bool value) { isFrozen_.store(value); }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float value) { timeScale_ = value; }

    // --- The probe's values -----------------------------------------------------------------------
    engine::Ref<engine::CapsuleCollider> Capsule() const { return groundProbe_->Capsule(); }
    GroundHit& Current() const { return groundProbe_->Current(); }
    GroundHit& Previous() const { return groundProbe_->Previous(); }
    bool IsGrounded() const { return groundProbe_->IsGrounded(); }
    bool HasGround() const { return groundProbe_->HasGround(); }
    bool IsWalkable() const { return groundProbe_->IsWalkable(); }
    bool IsSupported() const { return groundProbe_->IsSupported(); }
    bool IsLedge() const { return groundProbe_->IsLedge(); }
    bool IsStep() const { return groundProbe_->IsStep(); }
    float EdgeDistance() const { return groundProbe_->EdgeDistance(); }
    float StepHeight() const { return groundProbe_->StepHeight(); }
    const engine::Vector3& Point() const { return groundProbe_->Point(); }
    const engine::Vector3& Normal() const { return groundProbe_->Normal(); }
    float Distance() const { return groundProbe_->Distance(); }
    const engine::Ref<engine::Collider>& groundCollider() const { return groundProbe_->groundCollider(); }
    const engine::Ref<engine::Rigidbody>& HitRigidbody() const { return groundProbe_->HitRigidbody(); }
    const engine::Vector3& SurfaceNormal() const { return groundProbe_->SurfaceNormal(); }
    float GroundAngle() const { return groundProbe_->GroundAngle(); }
    bool IsOnSlope() const { return groundProbe_->IsOnSlope(); }
    engine::LayerMask GroundLayers() const { return groundProbe_->GroundLayers(); }
    engine::LayerMask CollisionMask() const { return groundProbe_->CollisionMask(); }
    engine::QueryTriggerInteraction TriggerInteraction() const { return groundProbe_->TriggerInteraction(); }
    bool WasGrounded() const { return Previous().IsGrounded(); }
    bool HadGround() const { return Previous().HasGround(); }

    static void DescribeFields(engine::Fields<RigidMoverBody>& f) {
        f("maxLateralSpeed", &RigidMoverBody::maxLateralSpeed_)("maxRiseSpeed", &RigidMoverBody::maxRiseSpeed_)(
            "maxFallSpeed", &RigidMoverBody::maxFallSpeed_)("useGravity", &RigidMoverBody::useGravity_)(
            "gravity", &RigidMoverBody::gravity_)("slideOnSteepSlopes", &RigidMoverBody::slideOnSteepSlopes_)(
            "slopeLimit", &RigidMoverBody::slopeLimit_)("slideGravityMultiplier",
                                                        &RigidMoverBody::slideGravityMultiplier_)(
            "stickToGround", &RigidMoverBody::stickToGround_)("stickToGroundForce",
                                                              &RigidMoverBody::stickToGroundForce_)(
            "followCarriers", &RigidMoverBody::followCarriers_)("resolveOverlaps", &RigidMoverBody::resolveOverlaps_)(
            "rotateWithCarrier", &RigidMoverBody::rotateWithCarrier_)("timeScale", &RigidMoverBody::timeScale_);
    }

private:
    static float AtLeastZero(float value) { return value > 0.0f ? value : 0.0f; }
    static std::array<engine::Ref<engine::Collider>, kOverlapBufferSize>& OverlapBuffer();

    // Frame time × TimeScale.
    float ScaledDelta() const;
    // The relative velocity after a slide down a slope steeper than the limit, when one applies.
    std::optional<engine::Vector3> SlideVelocity(const engine::Vector3& relative);
    // The desired velocity of an airborne move against a surface the body cannot stand on: no
    // acceleration into it, the speed already along its normal kept.
    engine::Vector3 AlongWall(const engine::Vector3& desired, const engine::Vector3& relative,
                              const engine::Vector3& up, float maxLength) const;
    void MoveGrounded(const engine::Vector3& desired, const engine::Vector3& up, float maxSpeed, float acceleration,
                      float deceleration, float friction, float brakingFriction);
    void MoveAirborne(engine::Vector3 desired, const engine::Vector3& up, float maxSpeed, float acceleration,
                      float deceleration, float friction, float brakingFriction, bool flatten);
    // Removes motion straight along up into a step contact.
    void DampSteepApproach(const engine::Vector3& up);
    void Corrections(const engine::Vector3& up, bool grounded, bool stick);
    // Snapping on and no forced ungrounding in progress.
    bool MaySnap() const;
    // A fresh contact probed at a pose; its kinematic body when it stands on one.
    bool ProbeCarrier(const engine::Vector3& position, const engine::Quaternion& rotation, GroundHit& contact);

    float maxLateralSpeed_ = 10.0f;
    float maxRiseSpeed_ = 20.0f;
    float maxFallSpeed_ = 20.0f;
    bool useGravity_ = true;
    engine::Vector3 gravity_ = engine::Vector3(0.0f, -30.0f, 0.0f);
    bool slideOnSteepSlopes_ = false;
    float slopeLimit_ = 45.0f;
    float slideGravityMultiplier_ = 2.0f;
    bool stickToGround_ = true;
    float stickToGroundForce_ = 0.5f;
    bool followCarriers_ = false;
    bool resolveOverlaps_ = false;
    engine::StartedCoroutine carrierDriver_;
    engine::Vector3 movementNormal_;
    float groundSnapDistance_ = 0.0f;
    bool forcedUnground_ = false;
    float ungroundTimer_ = 0.0f;
    bool groundSnapping_ = true;
    engine::Vector3 storedVelocity_;
    engine::Vector3 storedAngularVelocity_;
    engine::Ref<FootingProbeBase> groundProbe_;
    bool isOnCarrier_ = false;
    bool isSliding_ = false;
    engine::Vector3 groundVelocity_;
    engine::Vector3 groundAngularVelocity_;
    bool rotateWithCarrier_ = false;
    engine::Ref<engine::Rigidbody> body_;
    std::atomic<bool> isFrozen_{false};
    float timeScale_ = 1.0f;
    std::optional<engine::Vector3> lastProbePosition_;
    // The frictionless material made on wake for a collider that had none.
    engine::Ref<engine::PhysicMaterial> ownMaterial_;
};

}  // namespace orvane
