#pragma once
#include <string_view>

#include "masterdata/BodyData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of the body table (key: Id, 64-bit).
class BodyData final : public TableRow<masterdata::BodyData, masterdata::BodyDataList, int64_t> {
public:
    static constexpr std::string_view TableName = "BodyData";
    using TableRow::TableRow;
};

using BodyDataList = TableList<BodyData>;

}  // namespace orvane
