#pragma once
#include <string_view>

#include "masterdata/SoulSpChargeGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulSpChargeGrowthData: soul charge growth (no reader).
class SoulSpChargeGrowthData final : public TableRow<masterdata::SoulSpChargeGrowthData, masterdata::SoulSpChargeGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulSpChargeGrowthData";
    using TableRow::TableRow;
};

using SoulSpChargeGrowthDataList = TableList<SoulSpChargeGrowthData>;

}  // namespace orvane
