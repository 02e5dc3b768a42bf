/*
 * Tests one key's flag rows as a single all-or-any condition, asking the caller's isSet about each
 * flag and stopping at the first that settles it.
 */
#include "masterdata/tables/ChartGlowingFlags.h"

namespace orvane {

bool ChartGlowingFlags::Holds(const std::vector<ChartGlowingFlags>& rows, int32_t key, bool all,
                              const ChartFlagTest& isSet) {
    for (const auto& row : rows) {
        if (row->Key() != key) continue;
        const bool set = isSet(ChartFlagKey(row->Flag()));
        // With flags set and unset in that order, all ends here on the second row, while any
        // already ended on the first.
        if (all && !set) return false;
        if (!all && set) return true;
    }
    return all;
}

}  // namespace orvane
