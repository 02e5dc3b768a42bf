#pragma once

#include "gameplay/stats/BasicModifiedStat.h"
#include "foundation/core/numeric/IIntRange.h"

#include <cstdint>

namespace orvane {

// Base of the integer character stats (life, strength, trunk, gauges, soul counters): a value
// between a minimum and a maximum with percent bonuses. Subclasses name the stat kind.
class ModifiedStat : public BasicModifiedStat<int32_t, IIntRange> {
public:
    ModifiedStat(int32_t minimum, int32_t maximum, int32_t initial) : BasicModifiedStat(minimum, maximum, initial) {}

    void RaiseMaximum(int32_t amount) { SetMaximum(Sum(Maximum(), amount)); }
    void LowerMaximum(int32_t amount) { SetMaximum(Saturate(static_cast<int64_t>(Maximum()) - amount)); }
};

}  // namespace orvane
