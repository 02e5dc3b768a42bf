#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/DropTableData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of a drop table the game keeps without reading (key: Id).
class DropTableData final : public TableRow<masterdata::DropTableData, masterdata::DropTableDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "DropTableData";
    using TableRow::TableRow;
};

using DropTableDataList = TableList<DropTableData>;

}  // namespace orvane
