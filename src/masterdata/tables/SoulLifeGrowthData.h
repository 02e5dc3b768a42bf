#pragma once
#include <string_view>

#include "masterdata/SoulLifeGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulLifeGrowthData: the soul's Life at a level (Id equals Level).
class SoulLifeGrowthData final : public TableRow<masterdata::SoulLifeGrowthData, masterdata::SoulLifeGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulLifeGrowthData";
    using TableRow::TableRow;
};

using SoulLifeGrowthDataList = TableList<SoulLifeGrowthData>;

}  // namespace orvane
