/*
 * Hands a range's limits and stored value, without bonuses, to one float helper shared by the
 * integer and float ranges.
 */
#include "foundation/core/numeric/RangeRatioExtensions.h"

namespace orvane {
namespace {

float Ratio(float minimum, float maximum, float current) {
    if (minimum == maximum) return 0.0f;
    // With limits 20 and 120, a current value of 45 gives 25 / 100 = 0.25.
    const float r = (current - minimum) / (maximum - minimum);
    if (r < 0.0f) return 0.0f;
    if (r > 1.0f) return 1.0f;
    return r;  // NaN passes through
}

}  // namespace

float RangeRatioExtensions::GetRatio(const IIntRange& range) {
    return Ratio(static_cast<float>(range.Minimum()), static_cast<float>(range.Maximum()),
                 static_cast<float>(range.CurrentValue()));
}

float RangeRatioExtensions::GetRatio(const IFloatRange& range) {
    return Ratio(range.Minimum(), range.Maximum(), range.CurrentValue());
}

}  // namespace orvane
