#pragma once

// Algorithms shared by the float vector types (and component access shared by every math type).
// Internal to the math folder.

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine::detail {

// Component `index` of self through a table of member pointers; std::out_of_range when outside it.
template <typename T, typename C, std::size_t N>
C& Component(T& self, int index, C T::* const (&members)[N], const char* typeName)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw std::out_of_range(std::string("Invalid ") + typeName + " index");
    return self.*members[index];
}

template <typename T, typename C, std::size_t N>
C Component(const T& self, int index, C T::* const (&members)[N], const char* typeName)
{
    return Component(const_cast<T&>(self), index, members, typeName);
}

// Zero when the magnitude is at most 1e-5.
template <typename V>
V Normalize(V value)
{
    const float mag = value.magnitude();
    return mag > 0.00001f ? value / mag : V();
}

template <typename V>
V MoveTowards(V current, V target, float maxDistanceDelta)
{
    const V toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + toVector / std::sqrt(sqDist) * maxDistanceDelta;
}

// Degrees; 0 when either vector is (nearly) zero.
template <typename V>
float Angle(V from, V to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float dot = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

template <typename V>
V ClampMagnitude(V vector, float maxLength)
{
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrMag) * maxLength;
}

// Zero when onNormal is zero.
template <typename V>
V Project(V vector, V onNormal)
{
    const float sqrMag = V::Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return V();
    return onNormal * (V::Dot(vector, onNormal) / sqrMag);
}

// Critically damped spring toward target that never overshoots it.
template <typename V>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    const V originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    target = current - change;
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = V();
    }
    return output;
}

}  // namespace engine::detail
