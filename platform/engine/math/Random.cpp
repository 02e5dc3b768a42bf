/*
 * Turns one shared 128-bit state into numbers, points, rotations and colours. The draws all come
 * down to NextUInt, mostly by way of value(), and each call there advances g_state one step. The
 * number and order of draws therefore decide what a seeded run yields, and adding or reordering
 * one shifts the results after it.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine {
namespace {

// Each word follows from the previous as in the Mersenne Twister's initialisation.
constexpr Random::State SeededState(int32_t seed)
{
    const uint32_t s0 = static_cast<uint32_t>(seed);
    // Unsigned arithmetic wraps modulo 2^32 where int32_t would overflow. The + 1 keeps the state
    // from being all zero: seed 0 gives 0, 1, 1812433254 and so on.
    const uint32_t s1 = s0 * 1812433253u + 1u;
    const uint32_t s2 = s1 * 1812433253u + 1u;
    const uint32_t s3 = s2 * 1812433253u + 1u;
    return {static_cast<int32_t>(s0), static_cast<int32_t>(s1), static_cast<int32_t>(s2), static_cast<int32_t>(s3)};
}

// Built at compile time, so a draw made during another file's static initialisation already finds
// the seeded state.
constinit Random::State g_state = SeededState(0);

}  // namespace

void Random::InitState(int32_t seed)
{
    g_state = SeededState(seed);
}

Random::State Random::state()
{
    return g_state;
}

void Random::set_state(State value)
{
    // The value must not be all zero, since NextUInt would then return 0 on every later call.
    g_state = value;
}

uint32_t Random::NextUInt()
{
    // The shifts work on unsigned copies so that right shifts bring in zeros, not the sign bit.
    uint32_t x = static_cast<uint32_t>(g_state.s0);
    const uint32_t w = static_cast<uint32_t>(g_state.s3);
    x ^= x << 11;
    x ^= x >> 8;
    const uint32_t next = w ^ (w >> 19) ^ x;
    // Oldest word first: each slot is read before it is overwritten.
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = static_cast<int32_t>(next);
    return next;
}

float Random::value()
{
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 occur.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int32_t Random::Range(int32_t min, int32_t max)
{
    // Returns without a draw, and keeps span from being 0 in the modulo below.
    if (min >= max) return min;
    // Subtracts in 64 bits because the full int32_t range gives 4294967295. For Range(-2, 3) span
    // is 5, and a draw of 13 gives -2 + 3 = 1.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(static_cast<int64_t>(min) + NextUInt() % span);
}

float Random::Range(float min, float max)
{
    const float t = value();
    // Exact at both ends; the clamp keeps rounding from stepping past either.
    return Mathf::Clamp(t * max + (1.0f - t) * min, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector2 Random::insideUnitCircle()
{
    const float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so the root spreads points evenly; without it they
    // would crowd the centre.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::insideUnitSphere()
{
    // The cube root does the same for volume: a draw of 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

Vector3 Random::onUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so an even z and an even angle give an
    // even spread.
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Quaternion Random::rotation()
{
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    const float w = Range(-1.0f, 1.0f);
    // The four draws fill a cube, whose corners reach further than its faces, so diagonal
    // directions come up more often.
    return Quaternion::Normalize({x, y, z, w});
}

Quaternion Random::rotationUniform()
{
    // Shoemake's method: uniform over the rotation group.
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    // a and b split the unit length between two pairs, as a * a + b * b = 1; Normalize only
    // removes rounding error.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV()
{
    return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax)
{
    return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax)
{
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax)
{
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax)
{
    // Each bound pair costs one draw even when its ends are equal, so every overload advances the
    // state four steps.
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
