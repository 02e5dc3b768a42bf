#include "masterdata/tables/ChartCurrentLocationFlags.h"

namespace orvane {

bool ChartCurrentLocationFlags::IsReachable(const std::vector<ChartCurrentLocationFlags>& rows, int32_t location,
                                            const ChartFlagTest& hasCount) {
    bool result = false;
    for (const auto& row : rows) {
        if (row->Key() != location) continue;
        // The store is asked only when the answer can change the result.
        if (row->Chain() ? result : !result) result = hasCount(ChartFlagKey(row->Flag()));
    }
    return result;
}

}  // namespace orvane
