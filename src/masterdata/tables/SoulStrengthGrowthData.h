#pragma once
#include <string_view>

#include "masterdata/SoulStrengthGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulStrengthGrowthData: the soul's Strength at a step and the step's cost.
class SoulStrengthGrowthData final : public TableRow<masterdata::SoulStrengthGrowthData, masterdata::SoulStrengthGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulStrengthGrowthData";
    using TableRow::TableRow;
};

using SoulStrengthGrowthDataList = TableList<SoulStrengthGrowthData>;

}  // namespace orvane
