#pragma once

#include "engine/math/Vector3.h"

namespace orvane {

// Plane helpers of the motor.
class PlaneMath {
public:
    // normalise(b × normalise(a × c)): with a a direction, b a surface normal and c the up vector, a
    // turned into the surface plane (zero when a is parallel to c).
    static engine::Vector3 TangentAlongSurface(const engine::Vector3& a, const engine::Vector3& b,
                                               const engine::Vector3& c);
    // p moved along n onto the plane through q.
    static engine::Vector3 ProjectPointOnPlane(const engine::Vector3& p, const engine::Vector3& q,
                                               const engine::Vector3& n);
};

}  // namespace orvane
