#pragma once
#include <string_view>

#include "masterdata/SoulPurifiGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulPurifiGrowthData: the soul's Purifi figure at a level (Id equals Level).
class SoulPurifiGrowthData final : public TableRow<masterdata::SoulPurifiGrowthData, masterdata::SoulPurifiGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulPurifiGrowthData";
    using TableRow::TableRow;
};

using SoulPurifiGrowthDataList = TableList<SoulPurifiGrowthData>;

}  // namespace orvane
