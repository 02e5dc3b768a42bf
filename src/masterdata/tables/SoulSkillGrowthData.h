#pragma once
#include <string_view>

#include "masterdata/SoulSkillGrowthData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of SoulSkillGrowthData: soul skill growth (no reader).
class SoulSkillGrowthData final : public TableRow<masterdata::SoulSkillGrowthData, masterdata::SoulSkillGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulSkillGrowthData";
    using TableRow::TableRow;
};

using SoulSkillGrowthDataList = TableList<SoulSkillGrowthData>;

}  // namespace orvane
