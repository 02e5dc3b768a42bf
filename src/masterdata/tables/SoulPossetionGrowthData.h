/*
 * Binds the generated SoulPossetionGrowthData types to the shared row and list templates, adding
 * only the table name and the inherited constructors.
 */
#pragma once
#include <string_view>

#include "masterdata/SoulPossetionGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulPossetionGrowthData: soul possession growth (no reader).
class SoulPossetionGrowthData final : public TableRow<masterdata::SoulPossetionGrowthData, masterdata::SoulPossetionGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulPossetionGrowthData";
    using TableRow::TableRow;
};

using SoulPossetionGrowthDataList = TableList<SoulPossetionGrowthData>;

}  // namespace orvane
