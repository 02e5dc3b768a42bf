/*
 * Builds, converts, blends and applies rotations stored as x, y, z, w. Most constructions widen to
 * double, use glm and narrow once at the end, which limits rounding error. Degenerate input, such
 * as a zero axis or a zero-length quaternion, yields identity rather than NaN. A quaternion and
 * its negation mean the same rotation, so the blending and angle functions have to allow for
 * either sign.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>

#include "engine/math/NumberFormat.h"
#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

constexpr float Quaternion::* kQuaternionComponents[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w};

// sin and cos of an angle in degrees, exact at multiples of 90.
void SinCosDegrees(double degrees, double& s, double& c)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    if (r == 0.0) {
        s = 0.0;
        c = 1.0;
    } else if (r == 90.0) {
        // Exact values matter because std::cos of a rounded pi / 2 is not 0; a half turn would
        // otherwise keep a tiny w.
        s = 1.0;
        c = 0.0;
    } else if (r == 180.0) {
        s = 0.0;
        c = -1.0;
    } else if (r == 270.0) {
        s = -1.0;
        c = 0.0;
    } else {
        const double radians = r * (std::numbers::pi / 180.0);
        s = std::sin(radians);
        c = std::cos(radians);
    }
}

glm::dquat AxisRotation(double degrees, const glm::dvec3& unitAxis)
{
    double s = 0.0;
    double c = 1.0;
    // Quaternions hold half the angle, so multiples of 180 degrees come out exact. A full turn
    // gives w = -1, the negated identity. unitAxis must have length 1.
    SinCosDegrees(degrees * 0.5, s, c);
    return {c, unitAxis * s};
}

float WrapDegrees(double radians)
{
    double degrees = std::fmod(radians * (180.0 / std::numbers::pi), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    float f = static_cast<float>(degrees);
    // A double just below 360 can round up to 360.0f; this keeps the result in [0, 360).
    if (f >= 360.0f) f = 0.0f;
    return f + 0.0f;  // no negative zero
}

glm::dquat ToDouble(Quaternion q)
{
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromDouble(const glm::dquat& q)
{
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

glm::dvec3 ToDouble(Vector3 v)
{
    return {v.x, v.y, v.z};
}

}  // namespace

float& Quaternion::operator[](int index)
{
    return detail::Component(*this, index, kQuaternionComponents, "Quaternion");
}

float Quaternion::operator[](int index) const
{
    return detail::Component(*this, index, kQuaternionComponents, "Quaternion");
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const glm::dquat qx = AxisRotation(x, {1.0, 0.0, 0.0});
    const glm::dquat qy = AxisRotation(y, {0.0, 1.0, 0.0});
    const glm::dquat qz = AxisRotation(z, {0.0, 0.0, 1.0});
    // The rightmost factor acts first: z, then x, then y, about fixed axes. eulerAngles() assumes
    // this same order.
    return FromDouble(qy * qx * qz);
}

Vector3 Quaternion::eulerAngles() const
{
    glm::dquat q = ToDouble(*this);
    const double length = glm::length(q);
    if (length == 0.0 || !std::isfinite(length)) return Vector3::zero();
    q /= length;
    // Rotation matrix entries R(row, col) of R = Ry * Rx * Rz.
    const double r12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double r10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double r11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    // This is the magnitude of cos(x), so x comes out within 90 degrees of 0 before wrapping.
    // Euler(100, 0, 0) reads back as about (80, 180, 180), the same rotation.
    const double cosX = std::sqrt(r10 * r10 + r11 * r11);
    // atan2 stays accurate near 90 degrees, where asin loses precision, and cannot leave its
    // domain through rounding.
    const double ex = std::atan2(-r12, cosX);
    double ey = 0.0;
    double ez = 0.0;
    if (cosX > 1e-6) {
        const double r02 = 2.0 * (q.x * q.z + q.w * q.y);
        const double r22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; keep z at 0.
        const double r00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
        const double r20 = 2.0 * (q.x * q.z - q.w * q.y);
        // At x = 90 these entries hold the sine and cosine of y - z, so Euler(90, 30, 10) reads
        // back as about (90, 20, 0).
        ey = std::atan2(-r20, r00);
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const glm::dvec3 a = ToDouble(axis);
    const double mag = glm::length(a);
    // Below this length the axis has no usable direction. Any longer axis is accepted, as it is
    // normalised here.
    if (mag < 0.000001) return identity();
    return FromDouble(AxisRotation(angle, a / mag));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    const Quaternion q = normalized();
    const glm::dvec3 v(q.x, q.y, q.z);
    const double sqrLength = glm::dot(v, v);
    // The vector part has length sin(angle / 2), so turns below about 0.011 degrees report angle 0
    // and a default axis.
    if (sqrLength > 0.00000001) {
        // Rounding can push w just past 1, where acos gives NaN. A negative w yields an angle
        // above 180, so 270 degrees about an axis survives the round trip.
        angle = static_cast<float>(2.0 * std::acos(std::clamp(static_cast<double>(q.w), -1.0, 1.0)) *
                                   (180.0 / std::numbers::pi));
        const glm::dvec3 unit = v / std::sqrt(sqrLength);
        axis = {static_cast<float>(unit.x), static_cast<float>(unit.y), static_cast<float>(unit.z)};
    } else {
        angle = 0.0f;
        axis = Vector3::right();
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards)
{
    glm::dvec3 z = ToDouble(forward);
    const double zLength = glm::length(z);
    if (zLength < Vector3::kEpsilon) return identity();
    z /= zLength;
    glm::dvec3 xAxis = glm::cross(ToDouble(upwards), z);
    const double xLength = glm::length(xAxis);
    // No side axis exists when upwards is parallel to forward or nearly zero; the shortest turn
    // onto forward is used and the roll is whatever that leaves.
    if (xLength < Vector3::kEpsilon) return FromToRotation(Vector3::forward(), forward);
    xAxis /= xLength;
    // forward is kept exactly and the up axis is rebuilt at right angles to it, so upwards serves
    // as a hint and need not be perpendicular or of unit length.
    const glm::dvec3 yAxis = glm::cross(z, xAxis);
    return FromDouble(glm::normalize(glm::quat_cast(glm::dmat3(xAxis, yAxis, z))));
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection)
{
    const glm::dvec3 from = ToDouble(fromDirection);
    const glm::dvec3 to = ToDouble(toDirection);
    const double fromLength = glm::length(from);
    const double toLength = glm::length(to);
    if (fromLength < Vector3::kEpsilon || toLength < Vector3::kEpsilon) return identity();
    // glm::rotation expects unit vectors. For opposite directions it picks a perpendicular axis
    // for the half turn.
    return FromDouble(glm::normalize(glm::rotation(from / fromLength, to / toLength)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // glm::slerp flips one end when the dot product is negative, so the blend takes the shorter
    // arc.
    const glm::dquat r = glm::slerp(ToDouble(a), ToDouble(b), static_cast<double>(t));
    const double length = glm::length(r);
    if (length < Mathf::Epsilon) return identity();
    return FromDouble(r / length);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // Negating b keeps its rotation but puts it on the same side as a; otherwise the blend would
    // go the long way round.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const Quaternion r(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                       a.w + (b.w - a.w) * t);
    return Normalize(r);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Turns the step into a fraction of the arc: 30 of 90 degrees gives t = 1/3. The cap at 1
    // prevents overshoot, while a negative step turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The absolute value treats q and -q as equal, giving angles of 0 to 180. The cap at 1 keeps
    // acos in its domain.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Nearly equal rotations report exactly 0, which RotateTowards relies on to finish at to and
    // avoid dividing by zero.
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q)
{
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::string Quaternion::ToString() const
{
    return fmt::format("({}, {}, {}, {})", FormatFixed(x, 5), FormatFixed(y, 5), FormatFixed(z, 5),
                       FormatFixed(w, 5));
}

Quaternion operator*(Quaternion lhs, Quaternion rhs)
{
    // rhs is applied first, then lhs, as with matrices.
    return Quaternion::FromGlm(lhs.ToGlm() * rhs.ToGlm());
}

Vector3 operator*(Quaternion rotation, Vector3 point)
{
    // glm's formula assumes a unit quaternion; other lengths distort the point instead of purely
    // rotating it.
    return Vector3::FromGlm(rotation.ToGlm() * point.ToGlm());
}

}  // namespace engine
