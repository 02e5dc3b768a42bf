#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponCommandSkillTableData_generated.h"

namespace orvane {

// A row of the weapon command-skill table (key: Id); loaded and indexed, no rules.
class WeaponCommandSkillTableData final
    : public TableRow<masterdata::WeaponCommandSkillTableData, masterdata::WeaponCommandSkillTableDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponCommandSkillTableData";
    using TableRow::TableRow;
};

using WeaponCommandSkillTableDataList = TableList<WeaponCommandSkillTableData>;

}  // namespace orvane
