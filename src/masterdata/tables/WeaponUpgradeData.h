#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponUpgradeData_generated.h"

namespace orvane {

// A row of the weapon upgrade table (key: Id); loaded and indexed, no rules.
class WeaponUpgradeData final
    : public TableRow<masterdata::WeaponUpgradeData, masterdata::WeaponUpgradeDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponUpgradeData";
    using TableRow::TableRow;
};

using WeaponUpgradeDataList = TableList<WeaponUpgradeData>;

}  // namespace orvane
