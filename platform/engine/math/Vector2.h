/*
 * Supplies 2D vector arithmetic on plain values. Operators and static functions return new
 * vectors, while Set, Normalize and the compound assignments change the object itself. Short
 * formulas are inline here, and several build on one another: Distance uses subtraction and
 * magnitude(), which is the root of sqrMagnitude().
 */
#pragma once

#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Mathf.h"

namespace engine {

// Two-component float vector. Equality is approximate: squared distance below 9.9999994e-11.
// Conversions to and from Vector3 live in Vector3.h.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Throws std::out_of_range unless index is 0 or 1.
    float& operator[](int index);
    // Returns a copy, so a const vector cannot be changed through its index.
    float operator[](int index) const;

    void Set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }

    // Enough for comparing lengths without a square root. The squares overflow to infinity once a
    // component passes about 1.8e19.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the magnitude is at most 1e-5.
    Vector2 normalized() const;
    // A vector too short to normalise becomes zero, so its direction is lost.
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 lhs, Vector2 rhs) { return lhs.x * rhs.x + lhs.y * rhs.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float SqrMagnitude(Vector2 v) { return v.sqrMagnitude(); }
    // Clamping t keeps the result between a and b: with t 1.5 the answer is b, where LerpUnclamped
    // goes from 0 past 10 to 15.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        // Exactly a at t = 0 for finite input; at t = 1 rounding can leave it slightly off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // deltaTime is the frame time the engine would pass by default.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    glm::vec2 ToGlm() const { return {x, y}; }
    static constexpr Vector2 FromGlm(const glm::vec2& v) { return {v.x, v.y}; }

    // "(1.00, 2.00)", invariant culture.
    std::string ToString() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies per component, as Scale does; use Dot for the scalar product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Divisors are not checked: a zero component gives infinity, or NaN for 0 / 0.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // Not transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but the first and
    // last differ. An infinite or NaN component makes the result false, even against the same
    // vector, because infinity minus infinity is NaN.
    friend constexpr bool operator==(Vector2 lhs, Vector2 rhs)
    {
        const float dx = lhs.x - rhs.x;
        const float dy = lhs.y - rhs.y;
        // About the square of kEpsilon, which avoids a square root.
        return dx * dx + dy * dy < 9.99999944e-11f;
    }

    // The compound forms reuse the binary operators, so a change there reaches both. The argument
    // is a copy, so v -= v works.
    Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    Vector2& operator*=(Vector2 v) { return *this = *this * v; }
    Vector2& operator/=(Vector2 v) { return *this = *this / v; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
};

}  // namespace engine
