/*
 * Scalar interpolation, angle, rounding, power-of-two, noise and colour-curve functions, computed
 * from their arguments alone. The angle functions take the shorter way round through Repeat and
 * then work linearly, so their results may leave 0..360. SmoothDamp and SmoothDampAngle carry
 * state between calls in currentVelocity, which the caller must keep for each animated value.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <glm/gtc/noise.hpp>
#include <glm/vec2.hpp>

namespace engine {

int32_t Mathf::Abs(int32_t value)
{
    if (value == std::numeric_limits<int32_t>::min()) throw std::out_of_range("Mathf::Abs: value has no positive counterpart");
    return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values)
{
    // std::min on an empty list is undefined, hence the size test first.
    return values.size() == 0 ? 0.0f : std::min(values);
}

int32_t Mathf::Min(std::initializer_list<int32_t> values)
{
    return values.size() == 0 ? 0 : std::min(values);
}

float Mathf::Max(std::initializer_list<float> values)
{
    return values.size() == 0 ? 0.0f : std::max(values);
}

int32_t Mathf::Max(std::initializer_list<int32_t> values)
{
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::LerpAngle(float a, float b, float t)
{
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    // Returning target itself ends the motion exactly, without rounding drift. A negative maxDelta
    // moves away from target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    // Inside the step the caller's own target comes back, not its unwrapped equal: 350 towards 10
    // by 30 gives 10, but by 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // The floor keeps omega finite when smoothTime is 0.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of e^-x, which stays between 0 and 1 for any x >= 0, so long frames
    // remain stable.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Limiting the distance to maxSpeed * smoothTime caps the speed; the spring then chases this
    // nearer target, while originalTo is kept for the overshoot test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime)
{
    // Unwraps target to lie within half a turn of current: from 350 to 10 the spring aims at 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Round(float f)
{
    const float lower = std::floor(f);
    const float diff = f - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    // An exact half goes to the even neighbour: 2.5 has lower 2 and stays 2, 3.5 has lower 3 and
    // gives 4.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int32_t Mathf::NextPowerOfTwo(int32_t value)
{
    if (value <= 0) return 0;
    // Subtracting 1 first keeps exact powers: 16 becomes 15 and returns to 16. The shifts fill all
    // bits below the highest, so 20 goes 19, 31, 32.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int32_t>(v + 1u);
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value)
{
    const int64_t next = NextPowerOfTwo(value);
    const int64_t prev = next >> 1;
    // The strict comparison sends ties up: 12 lies 4 from both 8 and 16 and gives 16, while 11
    // gives 8.
    return static_cast<int32_t>(value - prev < next - value ? prev : next);
}

float Mathf::PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    // Wrap far coordinates into the noise's period so the lattice arithmetic stays exact.
    x = std::fmod(x, 289.0f);
    y = std::fmod(y, 289.0f);
    const float n = glm::perlin(glm::vec2(x, y));
    return Clamp01((n + 1.0f) * 0.5f);
}

float Mathf::GammaToLinearSpace(float value)
{
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
    return std::pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value)
{
    // Negative input is cut to 0 here, whereas GammaToLinearSpace passes it through its linear
    // segment, so the two are not inverses below 0.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    return std::pow(value, 0.45454545f);
}

}  // namespace engine
