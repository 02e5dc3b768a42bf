#pragma once
#include <string_view>

#include "masterdata/BodyMasteryData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of BodyMasteryData: a body mastery row (no reader).
class BodyMasteryData final : public TableRow<masterdata::BodyMasteryData, masterdata::BodyMasteryDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "BodyMasteryData";
    using TableRow::TableRow;
};

using BodyMasteryDataList = TableList<BodyMasteryData>;

}  // namespace orvane
