#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/ChartOpeningFlags_generated.h"
#include "masterdata/tables/ChartFlags.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A condition row that opens a chart unit (key: Id), grouped by Key in table order.
class ChartOpeningFlags final : public TableRow<masterdata::ChartOpeningFlags, masterdata::ChartOpeningFlagsList, int32_t> {
public:
    static constexpr std::string_view TableName = "ChartOpeningFlags";
    using TableRow::TableRow;

    // Whether the unit with this opening key is open: the rows of the key are cut into terms at the
    // first row and at every row with Chain; each term needs one row whose flag total is above 0
    // (isSet). No rows: not open; a single row with a negative flag: always open.
    static bool IsOpen(const std::vector<ChartOpeningFlags>& rows, int32_t key, const ChartFlagTest& isSet);
};

using ChartOpeningFlagsList = TableList<ChartOpeningFlags>;

}  // namespace orvane
