#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/ChartCurrentLocationFlags_generated.h"
#include "masterdata/tables/ChartFlags.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A condition row that lets the current-location marker into a location (key: Id).
class ChartCurrentLocationFlags final : public TableRow<masterdata::ChartCurrentLocationFlags, masterdata::ChartCurrentLocationFlagsList, int32_t> {
public:
    static constexpr std::string_view TableName = "ChartCurrentLocationFlags";
    using TableRow::TableRow;

    // Whether the marker may move into the location: from false, each row of the location in table
    // order ORs (Chain false) or ANDs (Chain true) whether the flag has a counter (hasCount).
    static bool IsReachable(const std::vector<ChartCurrentLocationFlags>& rows, int32_t location,
                            const ChartFlagTest& hasCount);
};

using ChartCurrentLocationFlagsList = TableList<ChartCurrentLocationFlags>;

}  // namespace orvane
