/*
 * Cross-product and projection formulas for the motor's plane helpers; both normalise the surface
 * normal, so it may have any nonzero length.
 */
#include "motor/PlaneMath.h"

namespace orvane {

using engine::Vector3;

Vector3 PlaneMath::TangentAlongSurface(const Vector3& a, const Vector3& b, const Vector3& c) {
    return Vector3::Normalize(Vector3::Cross(b, Vector3::Normalize(Vector3::Cross(a, c))));
}

Vector3 PlaneMath::ProjectPointOnPlane(const Vector3& p, const Vector3& q, const Vector3& n) {
    return p - Vector3::Project(p - q, Vector3::Normalize(n));
}

}  // namespace orvane
