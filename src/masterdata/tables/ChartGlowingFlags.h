#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/ChartGlowingFlags_generated.h"
#include "masterdata/tables/ChartFlags.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A condition row that makes a chart unit glow (key: Id), grouped by Key.
class ChartGlowingFlags final : public TableRow<masterdata::ChartGlowingFlags, masterdata::ChartGlowingFlagsList, int32_t> {
public:
    static constexpr std::string_view TableName = "ChartGlowingFlags";
    using TableRow::TableRow;

    // Whether the set of the key holds: all its flags set (all) or any (not all). No rows: all holds,
    // any does not.
    static bool Holds(const std::vector<ChartGlowingFlags>& rows, int32_t key, bool all, const ChartFlagTest& isSet);
};

using ChartGlowingFlagsList = TableList<ChartGlowingFlags>;

}  // namespace orvane
