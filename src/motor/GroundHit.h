#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

// What one ground probe found under a character: the hit itself and how it was judged
// (walkable, step, ledge, supported at an edge).
class GroundHit {
public:
    GroundHit() = default;
    // Zero, then the hit's point, normal, distance, collider and body.
    explicit GroundHit(const engine::RaycastHit& hit) { SetFromHit(hit); }

    // All numbers zero, all flags clear, no collider.
    void Reset() { *this = GroundHit(); }
    // Takes point, normal, distance (at least 0), collider and, when there is a collider, its body.
    // Flags, edge distance, step height and surface normal stay as they are.
    void SetFromHit(const engine::RaycastHit& hit);
    // Copies every field; edge distance, step height and distance are kept at 0 or above.
    void CopyFrom(const GroundHit& other);

    bool IsGrounded() const { return hasGround_ && isWalkable_; }

    float EdgeDistance() const { return edgeDistance_; }
    void SetEdgeDistance(float value) { edgeDistance_ = NotNegative(value); }
    float StepHeight() const { return stepHeight_; }
    void SetStepHeight(float value) { stepHeight_ = NotNegative(value); }
    bool HasGround() const { return hasGround_; }
    void SetHasGround(bool value) { hasGround_ = value; }
    bool IsWalkable() const { return isWalkable_; }
    void SetIsWalkable(bool value) { isWalkable_ = value; }
    bool IsSupported() const { return isSupported_; }
    void SetIsSupported(bool value) { isSupported_ = value; }
    bool IsLedge() const { return isLedge_; }
    void SetIsLedge(bool value) { isLedge_ = value; }
    bool IsStep() const { return isStep_; }
    void SetIsStep(bool value) { isStep_ = value; }
    const engine::Vector3& Point() const { return point_; }
    void SetPoint(const engine::Vector3& value) { point_ = value; }
    const engine::Vector3& Normal() const { return normal_; }
    void SetNormal(const engine::Vector3& value) { normal_ = value; }
    float Distance() const { return distance_; }
    void SetDistance(float value) { distance_ = value; }
    const engine::Ref<engine::Collider>& groundCollider() const { return groundCollider_; }
    void SetGroundCollider(const engine::Ref<engine::Collider>& value) { groundCollider_ = value; }
    const engine::Ref<engine::Rigidbody>& HitRigidbody() const { return hitRigidbody_; }
    void SetHitRigidbody(const engine::Ref<engine::Rigidbody>& value) { hitRigidbody_ = value; }
    const engine::Vector3& SurfaceNormal() const { return surfaceNormal_; }
    void SetSurfaceNormal(const engine::Vector3& value) { surfaceNormal_ = value; }

private:
    static float NotNegative(float value) { return value > 0.0f ? value : 0.0f; }

    float edgeDistance_ = 0.0f;
    float stepHeight_ = 0.0f;
    bool hasGround_ = false;
    bool isWalkable_ = false;
    bool isSupported_ = false;
    bool isLedge_ = false;
    bool isStep_ = false;
    engine::Vector3 point_;
    engine::Vector3 normal_;
    float distance_ = 0.0f;
    engine::Ref<engine::Collider> groundCollider_;
    engine::Ref<engine::Rigidbody> hitRigidbody_;
    engine::Vector3 surfaceNormal_;
};

}  // namespace orvane
