#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/TIPSData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of the tips table (key: Id); loaded and indexed, no rules.
class TIPSData final : public TableRow<masterdata::TIPSData, masterdata::TIPSDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "TIPSData";
    using TableRow::TableRow;
};

using TIPSDataList = TableList<TIPSData>;

}  // namespace orvane
