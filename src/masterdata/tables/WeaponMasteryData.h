#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/WeaponMasteryData_generated.h"

namespace orvane {

// A row of the weapon mastery table (key: Id); loaded and indexed, no rules.
class WeaponMasteryData final
    : public TableRow<masterdata::WeaponMasteryData, masterdata::WeaponMasteryDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "WeaponMasteryData";
    using TableRow::TableRow;
};

using WeaponMasteryDataList = TableList<WeaponMasteryData>;

}  // namespace orvane
