#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponMasteryGrowthData_generated.h"

namespace orvane {

// A row of the weapon mastery growth table (key: Id); loaded and indexed, no rules.
class WeaponMasteryGrowthData final
    : public TableRow<masterdata::WeaponMasteryGrowthData, masterdata::WeaponMasteryGrowthDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponMasteryGrowthData";
    using TableRow::TableRow;
};

using WeaponMasteryGrowthDataList = TableList<WeaponMasteryGrowthData>;

}  // namespace orvane
