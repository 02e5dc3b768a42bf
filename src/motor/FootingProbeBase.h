#pragma once

#include "motor/GroundHit.h"

#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <cstdint>
#include <span>

namespace orvane {

// The ground probe of a character: settings, the current and previous contact, and the casts a
// concrete probe is made of. It needs a CapsuleCollider on its own object.
class FootingProbeBase : public engine::MonoBehaviour {
public:
    // The layer the object moves to while it probes, so that its own colliders stay out of the casts.
    static constexpr const char* kProbeLayerName = "Ignore Raycast";
    static constexpr size_t kOverlapBufferSize = 16;

    // Set-up: the collision mask of the object's layer and the probe layer.
    void Awake() override;
    // Editor validation: the settings clamped as their setters do.
    void OnValidate() override;

    // One probe at the transform's pose into Current.
    void Probe(bool useSphere);
    // Previous becomes Current; Current is reset to the transform's position with up as its normals.
    virtual void ResetContact(const engine::Vector3& up);
    // Probes at a pose into contact; true when ground was found.
    virtual bool ProbeGround(const engine::Vector3& position, const engine::Quaternion& rotation, GroundHit& contact,
                             bool useSphere, float distance) = 0;
    // Whether moving the lower sphere along direction over distance lands on walkable ground.
    virtual bool TestLanding(const engine::Vector3& direction, const engine::Vector3& up, engine::RaycastHit& hit,
                             float distance, float backstep) = 0;
    // CollisionMask = the layers the object's layer collides with.
    virtual void RebuildCollisionMask();

    // The colliders (other than the probe's own capsule) that overlap the capsule placed at a pose, in
    // the buffer shared by every probe; count tells how many entries are valid.
    std::span<engine::Ref<engine::Collider>> OverlapCapsuleAt(const engine::Vector3& position,
                                                              const engine::Quaternion& rotation, int32_t& count);

    // Drops empty entries and the given collider from the first count entries of an overlap buffer
    // (the last valid entry moves into a freed place); returns the new count.
    static int32_t RemoveOwnCollider(std::span<engine::Ref<engine::Collider>> buffer, int32_t count,
                                     const engine::Collider* own);
    // Half the distance between a capsule's two sphere centres: max(0, height / 2 - radius).
    static float HalfSpan(float height, float radius);

    // Casts that start backstep behind their origin and report distances from the origin (a hit inside
    // the backstep reports a distance below zero).
    bool RayCast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                 float distance, float backstep) const;
    bool SphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                    engine::RaycastHit& hit, float distance, float backstep) const;
    bool CapsuleCast(const engine::Vector3& point1, const engine::Vector3& point2, float radius,
                     const engine::Vector3& direction, engine::RaycastHit& hit, float distance, float backstep) const;
    // A capsule cast of the probe's own capsule placed at a pose.
    bool CastCapsuleShape(const engine::Vector3& position, const engine::Quaternion& rotation,
                          const engine::Vector3& direction, engine::RaycastHit& hit, float distance, float backstep);

    // The capsule of the object; fetched again once the cached one is gone. Null without one.
    engine::Ref<engine::CapsuleCollider> Capsule();
    // Centre of the capsule's lower sphere in the capsule's frame, and that sphere's radius.
    engine::Vector3 LowerSphereCenter();
    float CapsuleRadius() { return Capsule()->radius(); }

    engine::LayerMask GroundLayers() const { return groundLayers_; }
    void SetGroundLayers(engine::LayerMask value) { groundLayers_ = value; }
    float MaxSlopeAngle() const { return maxSlopeAngle_; }
    void SetMaxSlopeAngle(float value);
    float MaxStepHeight() const { return maxStepHeight_; }
    void SetMaxStepHeight(float value);
    float LedgeRadius() const { return ledgeRadius_; }
    void SetLedgeRadius(float value);
    float ProbeDistance() const { return probeDistance_; }
    // Stores at least 0.01 and returns what it stored.
    float SetProbeDistance(float value);
    engine::QueryTriggerInteraction TriggerInteraction() const { return triggerInteraction_; }
    void SetTriggerInteraction(engine::QueryTriggerInteraction value) { triggerInteraction_ = value; }
    engine::LayerMask CollisionMask() const { return collisionMask_; }
    void SetCollisionMask(engine::LayerMask value) { collisionMask_ = value; }
    int32_t ProbeLayer() const { return probeLayer_; }
    void SetProbeLayer(int32_t value) { probeLayer_ = value; }

    GroundHit& Current() { return current_; }
    const GroundHit& Current() const { return current_; }
    GroundHit& Previous() { return previous_; }
    const GroundHit& Previous() const { return previous_; }

    bool HasGround() const { return current_.HasGround(); }
    bool IsWalkable() const { return current_.IsWalkable(); }
    bool IsGrounded() const { return current_.IsGrounded(); }
    bool IsSupported() const { return current_.IsSupported(); }
    bool IsLedge() const { return current_.IsLedge(); }
    bool IsStep() const { return current_.IsStep(); }
    float EdgeDistance() const { return current_.EdgeDistance(); }
    float StepHeight() const { return current_.StepHeight(); }
    const engine::Vector3& Point() const { return current_.Point(); }
    const engine::Vector3& Normal() const { return current_.Normal(); }
    float Distance() const { return current_.Distance(); }
    const engine::Ref<engine::Collider>& groundCollider() const { return current_.groundCollider(); }
    const engine::Ref<engine::Rigidbody>& HitRigidbody() const { return current_.HitRigidbody(); }
    const engine::Vector3& SurfaceNormal() const { return current_.SurfaceNormal(); }
    // Angle between Current's surface normal and the transform's up; 0 without ground.
    float GroundAngle() const;
    bool IsOnSlope() const;

    static void DescribeFields(engine::Fields<FootingProbeBase>& f) {
        f("groundLayers", &FootingProbeBase::groundLayers_)("maxSlopeAngle", &FootingProbeBase::maxSlopeAngle_)(
            "maxStepHeight", &FootingProbeBase::maxStepHeight_)("ledgeRadius", &FootingProbeBase::ledgeRadius_)(
            "probeDistance", &FootingProbeBase::probeDistance_)("triggerInteraction",
                                                                &FootingProbeBase::triggerInteraction_);
    }

private:
    engine::LayerMask groundLayers_ = 1;
    float maxSlopeAngle_ = 60.0f;
    float maxStepHeight_ = 0.5f;
    float ledgeRadius_ = 0.0f;
    float probeDistance_ = 0.5f;
    engine::QueryTriggerInteraction triggerInteraction_ = engine::QueryTriggerInteraction::Ignore;
    engine::Ref<engine::CapsuleCollider> capsule_;
    GroundHit current_;
    engine::LayerMask collisionMask_ = -1;
    int32_t probeLayer_ = 2;
    GroundHit previous_;

    static std::array<engine::Ref<engine::Collider>, kOverlapBufferSize>& OverlapBuffer();
};

}  // namespace orvane
