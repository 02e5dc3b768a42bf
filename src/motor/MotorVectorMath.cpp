/*
 * Length tests and limits that compare squared lengths where no root is needed, plus a turn from
 * local to facing-relative directions.
 */
#include "motor/MotorVectorMath.h"

#include "engine/math/Quaternion.h"

#include <cmath>

namespace orvane {

bool MotorVectorMath::IsNearlyZero(float x) { return std::fabs(x) < 1e-10f; }

bool MotorVectorMath::IsZero(const engine::Vector3& v) {
    return static_cast<double>(v.sqrMagnitude()) < 9.99999943962493e-11;
}

bool MotorVectorMath::IsLongerThan(const engine::Vector3& v, float length) {
    // For length 10 the bound is 100 * 1.01 = 101, so v counts as longer only above about 10.05.
    return static_cast<double>(v.sqrMagnitude()) > static_cast<double>(length * length) * 1.01;
}

engine::Vector3 MotorVectorMath::NormalizeWithLength(const engine::Vector3& v, float& length) {
    length = v.magnitude();
    // The cut-off keeps the division away from zero; callers can test length for 0.
    if (static_cast<double>(length) > 9.99999974737875e-06) return v / length;
    length = 0.0f;
    return engine::Vector3::zero();
}

engine::Vector3 MotorVectorMath::LimitToUnit(const engine::Vector3& v, float& length) {
    length = v.magnitude();
    return length > 1.0f ? v / length : v;
}

engine::Vector3 MotorVectorMath::ClampLength(const engine::Vector3& v, float max) {
    const double limit = static_cast<double>(max) * static_cast<double>(max);
    // Comparing squares leaves the square root to vectors that need shortening.
    if (static_cast<double>(v.sqrMagnitude()) > limit) return v.normalized() * max;
    return v;
}

engine::Vector3 MotorVectorMath::RelativeToFacing(const engine::Transform& t, const engine::Vector3& v, bool flatten) {
    engine::Vector3 forward = t.forward();
    // Flattening removes the pitch, so forward input stays level.
    if (flatten) forward = engine::Vector3::ProjectOnPlane(forward, engine::Vector3::up());
    return engine::Quaternion::LookRotation(forward) * v;
}

}  // namespace orvane
