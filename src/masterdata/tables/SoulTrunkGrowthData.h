#pragma once
#include <string_view>

#include "masterdata/SoulTrunkGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulTrunkGrowthData: the soul's Trunk at a step and the step's cost.
class SoulTrunkGrowthData final : public TableRow<masterdata::SoulTrunkGrowthData, masterdata::SoulTrunkGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulTrunkGrowthData";
    using TableRow::TableRow;
};

using SoulTrunkGrowthDataList = TableList<SoulTrunkGrowthData>;

}  // namespace orvane
