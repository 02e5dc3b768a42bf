/*
 * Turns a ratio into a factor between 0.1 and 0.9 and applies it to integer combat values. Both
 * integer methods form the ratio in float, pass it through Factor and truncate the scaled result.
 */
#include "foundation/character/CurveMath.h"

#include "foundation/core/numeric/FloatTruncation.h"

#include <cmath>
#include <limits>

namespace orvane {

namespace {

// The single-precision values nearest 1920/49, 40/3 and 80/121: the pieces join continuously.
constexpr float kLow = 1920.0f / 49.0f;
constexpr float kMid = 40.0f / 3.0f;
constexpr float kHigh = 80.0f / 121.0f;

// A power with exponent 2 as the engine computes it: in double, rounded once to float.
float Square(float x) { return static_cast<float>(std::pow(static_cast<double>(x), 2.0)); }

int32_t Truncate(float x) { return TruncateToInt(x); }

// Two's-complement wrap-around, as unchecked 32-bit arithmetic.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

float CurveMath::Percent(float x) { return x * 0.01f; }

// Each piece meets the next at its boundary: at d = 1 the lower piece gives 10 + 30 and the middle
// one 70 - 30, both 40 percent. NaN fails every comparison and reaches the last return.
float CurveMath::Factor(float d) {
    if (d <= 0.125f) return 0.1f;
    if (d < 1.0f) return (kLow * Square(d - 0.125f) + 10.0f) * 0.01f;
    if (d == 1.0f) return 0.4f;
    if (d < 2.5f) return (70.0f - kMid * Square(d - 2.5f)) * 0.01f;
    if (d == 2.5f) return 0.7f;
    if (d < 8.0f) return (90.0f - kHigh * Square(d - 8.0f)) * 0.01f;
    return 0.9f;
}

int32_t CurveMath::ApplyRatioCurve(int32_t base, int32_t amount, int32_t max, float multiplier) {
    const float scaled = static_cast<float>(amount) * multiplier;
    // With amount 100, max 100 and multiplier 1, d is 1 and 40 is added to base. A max of 0 with a
    // positive scaled amount gives infinity, hence factor 0.9.
    const float d = scaled / static_cast<float>(max);
    return WrapAdd(base, Truncate(scaled * Factor(d)));
}

int32_t CurveMath::RatioCurveProduct(int32_t a, int32_t b, float multiplier, float& ratio, float& factor) {
    ratio = static_cast<float>(a) * multiplier / static_cast<float>(b);
    factor = Factor(ratio);
    // The multiplier affects only the ratio, not the product: a = 50, b = 20 and multiplier 1 give
    // ratio 2.5 and 700. The product wraps at 32 bits before it becomes a float.
    return Truncate(static_cast<float>(WrapMul(a, b)) * factor);
}

}  // namespace orvane
