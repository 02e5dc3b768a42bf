#pragma once
#include <string_view>

#include "masterdata/BodyMasteryGroupData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of BodyMasteryGroupData: a body mastery group (no reader).
class BodyMasteryGroupData final : public TableRow<masterdata::BodyMasteryGroupData, masterdata::BodyMasteryGroupDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "BodyMasteryGroupData";
    using TableRow::TableRow;
};

using BodyMasteryGroupDataList = TableList<BodyMasteryGroupData>;

}  // namespace orvane
