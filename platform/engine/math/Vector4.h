/*
 * Does four-component float arithmetic, with simple formulas inline and the shared algorithms
 * defined in the source file. Lengths, distances and normalization build on sqrMagnitude, and w
 * counts in them like the other components. Implicit conversions let smaller vectors be passed
 * where a Vector4 is expected and the reverse. Equality allows a small tolerance, so it is not a
 * bitwise comparison.
 */
#pragma once

#include <cmath>
#include <string>

#include <glm/vec4.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Four-component float vector. Equality is approximate: squared distance below 9.9999994e-11.
// Converts implicitly to and from Vector3 and Vector2 (missing components 0, extra ones dropped).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
    // w becomes 0, not 1, so a caller that wants a homogeneous point has to set w itself.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Simply drops w; there is no division by it. (2, 4, 6, 2) becomes (2, 4, 6).
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity()
    {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity()
    {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Throws std::out_of_range unless index is 0..3.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ, float newW)
    {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Avoids the square root, which is enough for comparing lengths. The square of a very large
    // component can overflow to infinity.
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the magnitude is at most 1e-5.
    Vector4 normalized() const { return Normalize(*this); }
    // Passing an argument selects the static overload, so this does not call itself. A vector too
    // short to normalize is overwritten with zero.
    void Normalize() { *this = Normalize(*this); }

    static Vector4 Normalize(Vector4 value);
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector4 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector4 v) { return v.sqrMagnitude(); }
    // t is limited to 0..1, so the result stays between a and b; use LerpUnclamped to extrapolate.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t)
    {
        // With a.x = 2 and b.x = 10, t = 0.25 gives 4 and t = 1.5 gives 14. At t = 1 rounding may
        // leave a result slightly different from b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Returns target itself once it is within maxDistanceDelta, so repeated calls arrive exactly.
    // A negative delta moves away from target.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Zero when onNormal is zero.
    static Vector4 Project(Vector4 a, Vector4 onNormal);
    // Picks the smaller value on each axis, so the result may mix components of both inputs.
    static Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // Copies the components in x, y, z, w order; FromGlm is the inverse.
    glm::vec4 ToGlm() const { return {x, y, z, w}; }
    static constexpr Vector4 FromGlm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    // "(1.00, 2.00, 3.00, 4.00)", invariant culture.
    std::string ToString() const;

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    // There is no check for d = 0; under IEEE floats that yields infinities or NaN.
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    friend constexpr bool operator==(Vector4 lhs, Vector4 rhs)
    {
        const float dx = lhs.x - rhs.x;
        const float dy = lhs.y - rhs.y;
        const float dz = lhs.z - rhs.z;
        const float dw = lhs.w - rhs.w;
        // Compares squared distance with a squared tolerance of about 1e-5. A difference of
        // 0.000005 on one axis gives 2.5e-11 and counts as equal, while 0.00002 gives 4e-10 and
        // does not. Equality is therefore not transitive, and a NaN difference makes it false.
        return dx * dx + dy * dy + dz * dz + dw * dw < 9.99999944e-11f;
    }

    Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
};

}  // namespace engine
