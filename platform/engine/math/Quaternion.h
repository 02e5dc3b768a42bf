#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector3.h"

namespace engine {

// Rotation quaternion (x, y, z vector part, w scalar part). Euler angles are degrees applied
// in Z, X, Y order: Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// Two quaternions are equal when their dot product exceeds 0.999999 (so q and -q are not).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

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

    // Degrees, each wrapped to [0, 360); x comes from [-90, 90], so Euler(180, 0, 0) reads
    // (0, 180, 180). At gimbal lock (x = 90 or 270) z reads 0 and y takes the whole turn about
    // the vertical axis.
    Vector3 eulerAngles() const;
    void set_eulerAngles(Vector3 value) { *this = Euler(value); }

    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // angle in degrees; a (nearly) zero axis gives identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in degrees; an axis of (1, 0, 0) for (nearly) no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Zero forward gives identity; forward parallel to upwards turns forward() onto forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection)
    {
        *this = FromToRotation(fromDirection, toDirection);
    }
    // The conjugate (the inverse of a unit quaternion).
    static Quaternion Inverse(Quaternion rotation) { return {-rotation.x, -rotation.y, -rotation.z, rotation.w}; }
    // Shortest-path spherical interpolation; Slerp clamps t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Shortest-path normalised linear interpolation; Lerp clamps t to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Identity when the length is below Mathf::Epsilon.
    static Quaternion Normalize(Quaternion q);

    glm::quat ToGlm() const { return glm::quat(w, x, y, z); }
    static constexpr Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

    // "(0.00000, 0.00000, 0.00000, 1.00000)", invariant culture.
    std::string ToString() const;

    friend Quaternion operator*(Quaternion lhs, Quaternion rhs);
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
    friend bool operator==(Quaternion lhs, Quaternion rhs) { return Dot(lhs, rhs) > 1.0f - kEpsilon; }

    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
};

}  // namespace engine
