/*
 * Turns downward casts into a judged ground contact. ProbeGround starts with a sphere or a ray; a
 * hit below the wall angle goes to EvaluateEdge, which looks down on both sides of the contact
 * point and may replace the surface normal or mark a step or ledge. A miss or a wall hit falls
 * back to RayCastDown. Walkability is read from the contact afterwards, so the edge check has to
 * come first. TestLanding sends a swept sphere's hit through the same edge check but keeps the
 * outcome in a local contact.
 */
#include "motor/FootingProbe.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace orvane {

using engine::RaycastHit;
using engine::Vector3;

namespace {
// How far beside the contact point the edge rays look down.
constexpr float kEdgeOffset = 0.001f;
// Rises up to this height are no steps.
constexpr float kMinStepHeight = 0.05f;
// The edge rays look at least this far down.
constexpr float kMinEdgeRayLength = 0.05f;
}  // namespace

// The comparison is strict: with a limit of 60 degrees, a slope of exactly 60 is not walkable.
bool FootingProbe::IsWalkableNormal(const Vector3& normal, const Vector3& up) const {
    return Vector3::Angle(normal, up) < MaxSlopeAngle();
}

bool FootingProbe::ProbeGround(const Vector3& position, const engine::Quaternion& rotation, GroundHit& contact,
                               bool useSphere, float distance) {
    const Vector3 up = rotation * Vector3::up();
    const Vector3 down = rotation * Vector3::down();
    RaycastHit hit;
    // The ray passes distance as its own backstep: with 0.5 it starts 0.5 above position and
    // reaches 0.5 below it. The sphere uses the short kBackstep.
    const bool found = useSphere ? SphereCast(position + rotation * LowerSphereCenter(), CapsuleRadius(), down, hit,
                                              distance, kBackstep)
                                 : RayCast(position, down, hit, distance, distance);
    if (found && Vector3::Angle(hit.normal(), up) < kWallAngle) {
        contact.SetFromHit(hit);
        EvaluateEdge(position, rotation, contact, distance, hit.point(), hit.normal());
        contact.SetHasGround(true);
        contact.SetIsWalkable(!contact.IsLedge() && IsWalkableNormal(contact.SurfaceNormal(), up));
        return true;
    }
    // No edge check runs on this path, so the hit normal alone decides walkability.
    if (!RayCastDown(position, rotation, hit, distance, kBackstep)) return false;
    contact.SetFromHit(hit);
    contact.SetSurfaceNormal(hit.normal());
    contact.SetHasGround(true);
    contact.SetIsWalkable(IsWalkableNormal(hit.normal(), up));
    return true;
}

bool FootingProbe::RayCastDown(const Vector3& position, const engine::Quaternion& rotation, RaycastHit& hit,
                               float distance, float backstep) {
    const Vector3 up = rotation * Vector3::up();
    const Vector3 down = rotation * Vector3::down();
    if (!RayCast(position, down, hit, distance, backstep)) return false;
    const Vector3 normal = hit.normal();
    const float slope = Vector3::Angle(normal, up) * engine::Mathf::Deg2Rad;
    Vector3 origin = position;
    if (slope > 0.0001f) {
        const float radius = CapsuleRadius();
        const Vector3 upSlope =
            Vector3::Normalize(Vector3::ProjectOnPlane(Vector3::Cross(Vector3::Cross(normal, up), normal), up));
        // For a radius of 0.5 on a 60 degree slope, the second ray starts 0.25 up and about 0.433
        // towards the rising side.
        origin = position + up * (radius * (1.0f - std::cos(slope))) + upSlope * (radius * std::sin(slope));
    }
    return RayCast(origin, -up, hit, distance, backstep);
}

void FootingProbe::EvaluateEdge(const Vector3& position, const engine::Quaternion& rotation, GroundHit& contact,
                                float distance, const Vector3& point, const Vector3& normal) {
    if (!evaluateEdges_) return;
    const Vector3 up = rotation * Vector3::up();
    // A sphere's contact normal points to the sphere's centre, so adding lean moves towards the
    // body's axis and subtracting it moves away.
    const Vector3 lean = Vector3::Normalize(Vector3::ProjectOnPlane(normal, up));
    float length = std::isnan(distance) ? MaxStepHeight() : std::max(MaxStepHeight(), distance);
    // The negated test also catches a NaN length, which a plain less-than would let through.
    if (!(length >= kMinEdgeRayLength)) length = kMinEdgeRayLength;

    RaycastHit farHit;
    const bool farFound = RayCast(point - lean * kEdgeOffset, -up, farHit, length, kBackstep);
    const bool farWalkable = farFound && IsWalkableNormal(farHit.normal(), up);
    if (farFound && !farWalkable) {
        // Too steep beyond the contact: judge the ground straight below instead.
        contact.SetSurfaceNormal(farHit.normal());
        RaycastHit below;
        if (RayCastDown(position, rotation, below, distance, kBackstep)) {
            contact.SetFromHit(below);
            contact.SetSurfaceNormal(below.normal());
        }
        return;
    }
    // From here on the far ray has either missed or found walkable ground.
    RaycastHit nearHit;
    const bool nearWalkable =
        RayCast(point + lean * kEdgeOffset, -up, nearHit, length, kBackstep) && IsWalkableNormal(nearHit.normal(), up);

    if (farWalkable && nearWalkable) {
        const bool nearIsCloser = (nearHit.point() - point).sqrMagnitude() < (farHit.point() - point).sqrMagnitude();
        contact.SetSurfaceNormal(nearIsCloser ? nearHit.normal() : farHit.normal());
        // The lower side sets the height: if one ray lands level with the contact and the other
        // 0.3 below, the height is 0.3, a step when MaxStepHeight is 0.5.
        const float height =
            std::max(Vector3::Dot(up, point - nearHit.point()), Vector3::Dot(up, point - farHit.point()));
        if (height > kMinStepHeight && height < MaxStepHeight()) {
            contact.SetIsStep(true);
            contact.SetStepHeight(height);
        }
        return;
    }
    // With no walkable side the contact keeps the normal it came with, and no edge values are set.
    if (!farWalkable && !nearWalkable) return;

    contact.SetSurfaceNormal(farWalkable ? farHit.normal() : nearHit.normal());
    contact.SetEdgeDistance(Vector3::ProjectOnPlane(point - position, up).magnitude());
    // Walkable ground lies just on the far side here, so the body's axis is over the drop.
    if (farWalkable && contact.EdgeDistance() > LedgeRadius()) {
        // Standing past the edge of a drop, unless a sphere of the ledge radius under the centre
        // still finds the ground within a step.
        contact.SetIsLedge(true);
        const auto capsule = Capsule();
        const Vector3 origin = position + rotation * (capsule->center() -
                                                      Vector3::up() * HalfSpan(capsule->height(), LedgeRadius()));
        RaycastHit ledgeHit;
        // The length of the projection has no sign, so ground up to one step above or below the
        // contact point clears the ledge.
        if (SphereCast(origin, LedgeRadius(), -up, ledgeHit, std::max(MaxStepHeight(), distance), kBackstep) &&
            Vector3::Project(point - ledgeHit.point(), up).magnitude() <= MaxStepHeight())
            contact.SetIsLedge(false);
    }
    contact.SetIsSupported(!contact.IsLedge());
}

bool FootingProbe::TestLanding(const Vector3& direction, const Vector3& up, RaycastHit& hit, float distance,
                               float backstep) {
    const engine::Transform* t = transformPtr();
    if (!SphereCast(t->TransformPoint(LowerSphereCenter()), CapsuleRadius(), direction, hit, distance, backstep))
        return false;
    if (Vector3::Angle(hit.normal(), up) >= kWallAngle) return false;
    const Vector3 landing = t->position() - up * hit.distance();
    // A scratch contact keeps Current untouched; the caller gets the raw hit and the verdict.
    GroundHit contact(hit);
    EvaluateEdge(landing, t->rotation(), contact, ProbeDistance(), hit.point(), hit.normal());
    contact.SetHasGround(true);
    if (contact.IsLedge()) return false;
    return IsWalkableNormal(contact.SurfaceNormal(), up);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FootingProbe, FootingProbe)
