#pragma once
#include <string_view>

#include "masterdata/SoulStaminaGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulStaminaGrowthData: the soul's Stamina at a level (Id equals Level).
class SoulStaminaGrowthData final : public TableRow<masterdata::SoulStaminaGrowthData, masterdata::SoulStaminaGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulStaminaGrowthData";
    using TableRow::TableRow;
};

using SoulStaminaGrowthDataList = TableList<SoulStaminaGrowthData>;

}  // namespace orvane
