#pragma once

#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"

namespace orvane {

// Where the current value sits between minimum and maximum, clamped to 0..1;
// 0 when minimum equals maximum.
class RangeRatioExtensions {
public:
    static float GetRatio(const IIntRange& range);
    static float GetRatio(const IFloatRange& range);
};

}  // namespace orvane
