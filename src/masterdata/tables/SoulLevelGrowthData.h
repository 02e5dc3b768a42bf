#pragma once
#include <string_view>

#include "masterdata/SoulLevelGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulLevelGrowthData: a soul level: experience needed, growth points gained.
class SoulLevelGrowthData final : public TableRow<masterdata::SoulLevelGrowthData, masterdata::SoulLevelGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulLevelGrowthData";
    using TableRow::TableRow;
};

using SoulLevelGrowthDataList = TableList<SoulLevelGrowthData>;

}  // namespace orvane
