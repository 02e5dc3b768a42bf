#include "masterdata/tables/ChartCurrentLocationFlags.h"

namespace orvane {

bool ChartCurrentLocationFlags::IsReachable(const std::vector<ChartCurrentLocationFlags>& rows, int32_t location,
                                            const ChartFlagTest& hasCount) {
    bool result = false;
    for (const auto& row : rows) {
        if (row->Key() != location) continue;
        const bool test = hasCount(ChartFlagKey(row->Flag()));
        result = row->Chain() ? result && test : result || test;
    }
    return result;
}

}  // namespace orvane
