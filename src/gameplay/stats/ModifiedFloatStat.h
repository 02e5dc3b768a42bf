#pragma once

#include "gameplay/stats/BasicModifiedStat.h"
#include "foundation/core/numeric/IFloatRange.h"

namespace orvane {

// Base of the float character stats (stamina): as ModifiedStat with float values; the bonus terms
// are still truncated to whole numbers.
class ModifiedFloatStat : public BasicModifiedStat<float, IFloatRange> {
public:
    ModifiedFloatStat(float minimum, float maximum, float initial) : BasicModifiedStat(minimum, maximum, initial) {}

    void RaiseMaximum(float amount) { SetMaximum(Maximum() + amount); }
    // Returns the new maximum.
    float LowerMaximum(float amount) {
        SetMaximum(Maximum() - amount);
        return Maximum();
    }
};

}  // namespace orvane
