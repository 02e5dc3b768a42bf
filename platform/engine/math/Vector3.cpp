/*
 * Implements the Vector3 operations that are too large for the header or need glm, Quaternion or
 * text formatting. Algorithms common to the float vectors are forwarded to the detail templates,
 * while cross products and reflection go through glm. Slerp and RotateTowards are worked out here:
 * both split a vector into direction and length, turn the direction with a quaternion, then scale
 * it back.
 */
#include "engine/math/Vector3.h"

#include <bit>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/math/NumberFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

// Table order defines the index: 0 is x, 1 is y, 2 is z.
constexpr float Vector3::* kVector3Components[] = {&Vector3::x, &Vector3::y, &Vector3::z};

// Any unit vector perpendicular to n (n normalised).
Vector3 OrthoNormal(Vector3 n)
{
    // The helper axis must not be nearly parallel to n, or the cross product would shrink toward
    // zero and have no usable direction. For n = (1, 0, 0) it picks up, giving (0, 0, 1).
    const Vector3 axis = std::fabs(n.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Normalize(Vector3::Cross(n, axis));
}

float ClampedMove(float lhs, float rhs, float clampedDelta)
{
    // Stops at rhs instead of passing it: from 5 toward 2 by 1 gives 4, and from 5 toward 5.5 by 1
    // gives 5.5.
    const float delta = rhs - lhs;
    return delta > 0.0f ? lhs + Mathf::Min(delta, clampedDelta) : lhs - Mathf::Min(-delta, clampedDelta);
}

int32_t FloatHash(float f)
{
    // +0 and -0 compare equal but differ in their sign bit, so both are mapped to 0.
    return f == 0.0f ? 0 : std::bit_cast<int32_t>(f);
}

}  // namespace

float& Vector3::operator[](int index)
{
    return detail::Component(*this, index, kVector3Components, "Vector3");
}

float Vector3::operator[](int index) const
{
    return detail::Component(*this, index, kVector3Components, "Vector3");
}

Vector3 Vector3::Normalize(Vector3 value)
{
    return detail::Normalize(value);
}

Vector3 Vector3::Cross(Vector3 lhs, Vector3 rhs)
{
    return FromGlm(glm::cross(lhs.ToGlm(), rhs.ToGlm()));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    return detail::Angle(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // The cross product flips with the turning direction: right to up is +90 about forward and -90
    // about back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength)
{
    return detail::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal)
{
    return detail::Project(vector, onNormal);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal)
{
    // A zero normal projects to zero, so the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal)
{
    // glm::reflect expects a unit normal. (1, -1, 0) reflected about up gives (1, 1, 0).
    return FromGlm(glm::reflect(inDirection.ToGlm(), inNormal.ToGlm()));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t)
{
    const float aMag = a.magnitude();
    const float bMag = b.magnitude();
    // A vector this short has no reliable direction, and dividing by its length could blow up.
    if (aMag < kEpsilon || bMag < kEpsilon) return LerpUnclamped(a, b, t);
    const float length = aMag + (bMag - aMag) * t;
    const Vector3 aDir = a / aMag;
    const float dot = Dot(aDir, b / bMag);
    // Nearly parallel vectors give no stable rotation axis. Leaving here also keeps a dot rounded
    // above 1 away from acos, which would return NaN.
    if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 axis;
    float angle;
    // Opposite vectors have a vanishing cross product, so any perpendicular axis serves for the
    // half turn.
    if (dot < -1.0f + kEpsilon) {
        axis = OrthoNormal(aDir);
        angle = Mathf::PI * t;
    } else {
        axis = Normalize(Cross(a, b));
        angle = std::acos(dot) * t;
    }
    // AngleAxis is given degrees, hence Rad2Deg. From (2, 0, 0) to (0, 4, 0) at t = 0.5, the
    // direction turns 45 degrees and the length is 3, giving about (2.12, 2.12, 0).
    return Quaternion::AngleAxis(angle * Mathf::Rad2Deg, axis) * aDir * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta)
{
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    if (currentMag <= kEpsilon || targetMag <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 currentDir = current / currentMag;
    const Vector3 targetDir = target / targetMag;
    const float dot = Dot(currentDir, targetDir);
    if (dot > 1.0f - kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 axis;
    float angle;
    if (dot < -1.0f + kEpsilon) {
        axis = OrthoNormal(currentDir);
        angle = maxRadiansDelta;
    } else {
        axis = Normalize(Cross(currentDir, targetDir));
        // Capping at the remaining angle keeps the turn from passing target.
        angle = Mathf::Min(maxRadiansDelta, std::acos(dot));
    }
    const Vector3 rotated = Quaternion::AngleAxis(angle * Mathf::Rad2Deg, axis) * currentDir;
    return rotated * ClampedMove(currentMag, targetMag, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // currentVelocity is both read and updated, so the caller must keep it between calls.
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int32_t Vector3::GetHashCode() const
{
    // The right shift acts on a signed value and copies the sign bit; an unsigned shift would
    // change the hash for negative z.
    return FloatHash(x) ^ (FloatHash(y) << 2) ^ (FloatHash(z) >> 2);
}

std::string Vector3::ToString() const
{
    return fmt::format("({}, {}, {})", FormatFixed(x, 2), FormatFixed(y, 2), FormatFixed(z, 2));
}

}  // namespace engine
