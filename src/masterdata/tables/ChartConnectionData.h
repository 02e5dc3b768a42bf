#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/ChartConnectionData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A directed connection between two chart locations (key: Id).
class ChartConnectionData final : public TableRow<masterdata::ChartConnectionData, masterdata::ChartConnectionDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "ChartConnectionData";
    using TableRow::TableRow;
};

using ChartConnectionDataList = TableList<ChartConnectionData>;

}  // namespace orvane
