#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponPassiveSkillTableData_generated.h"

namespace orvane {

class MasterDataHost;

// A row of the weapons' passive-skill tables (key: Id); rows of one table share TableId.
class WeaponPassiveSkillTableData final
    : public TableRow<masterdata::WeaponPassiveSkillTableData, masterdata::WeaponPassiveSkillTableDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponPassiveSkillTableData";
    using TableRow::TableRow;

    // The rows of one passive-skill table in table order; empty when none matches or there is no table.
    static std::vector<WeaponPassiveSkillTableData> OfTable(const MasterDataHost& host, int32_t tableId);
};

using WeaponPassiveSkillTableDataList = TableList<WeaponPassiveSkillTableData>;

}  // namespace orvane
