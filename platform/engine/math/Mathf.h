#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Single-precision scalar helpers with the engine's rules: Sign(0) is 1, Round and RoundToInt
// round halves to even, Approximately is relative with an absolute floor of 8 * Epsilon.
class Mathf {
public:
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // Smallest positive (denormal) float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;

    static float Abs(float f) { return std::fabs(f); }
    // Throws std::out_of_range for INT32_MIN, which has no positive counterpart.
    static int32_t Abs(int32_t value);

    static float Min(float a, float b) { return a < b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // Empty lists give 0.
    static float Min(std::initializer_list<float> values);
    static int32_t Min(std::initializer_list<int32_t> values);
    static float Max(std::initializer_list<float> values);
    static int32_t Max(std::initializer_list<int32_t> values);

    static float Clamp(float value, float min, float max)
    {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max)
    {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring; deltaTime is the frame time the engine would pass by default.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static float Round(float f);
    // Out-of-range and NaN give INT32_MIN, as the engine's float-to-int conversion does on x86.
    static int32_t FloorToInt(float f) { return ToInt(Floor(f)); }
    static int32_t CeilToInt(float f) { return ToInt(Ceil(f)); }
    static int32_t RoundToInt(float f) { return ToInt(Round(f)); }

    // 0 and negative values are not powers of two.
    static bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value; 0 for values <= 0.
    static int32_t NextPowerOfTwo(int32_t value);
    // Ties go to the larger power.
    static int32_t ClosestPowerOfTwo(int32_t value);

    // Classic two-dimensional Perlin noise mapped to [0, 1]; 0.5 on integer lattice points.
    static float PerlinNoise(float x, float y);

    // sRGB transfer curves; values above 1 (HDR) follow a 2.2 power curve.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

private:
    static int32_t ToInt(float f)
    {
        if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(f);
    }
};

}  // namespace engine
