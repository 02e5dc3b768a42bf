#pragma once

#include <cstdint>

namespace orvane {

// The ratio curve that scales combat values: a piecewise-quadratic factor of a ratio d, from 0.1
// (d <= 0.125) through 0.4 (d = 1) and 0.7 (d = 2.5) to 0.9 (d >= 8, or not a number).
// All arithmetic is in single precision.
class CurveMath {
public:
    // x * 0.01.
    static float Percent(float x);
    // base + truncate(amount * multiplier * f(amount * multiplier / max)).
    static int32_t ApplyRatioCurve(int32_t base, int32_t amount, int32_t max, float multiplier);
    // ratio = a * multiplier / b, factor = f(ratio); returns truncate(float(a * b) * factor).
    static int32_t RatioCurveProduct(int32_t a, int32_t b, float multiplier, float& ratio, float& factor);

private:
    static float Factor(float d);
};

}  // namespace orvane
