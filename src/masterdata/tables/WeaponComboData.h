#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponComboData_generated.h"

namespace orvane {

// A row of the weapon combo table (key: Id); loaded and indexed, no rules.
class WeaponComboData final : public TableRow<masterdata::WeaponComboData, masterdata::WeaponComboDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponComboData";
    using TableRow::TableRow;
};

using WeaponComboDataList = TableList<WeaponComboData>;

}  // namespace orvane
