#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponComboGroupData_generated.h"

namespace orvane {

// A row of the weapon combo group table (key: Id); loaded and indexed, no rules.
class WeaponComboGroupData final
    : public TableRow<masterdata::WeaponComboGroupData, masterdata::WeaponComboGroupDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponComboGroupData";
    using TableRow::TableRow;
};

using WeaponComboGroupDataList = TableList<WeaponComboGroupData>;

}  // namespace orvane
