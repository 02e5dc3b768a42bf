#pragma once
#include <string_view>

#include "masterdata/MapNpcData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A map character row (key: Id); loaded and registered, read by nothing.
class MapNpcData final : public TableRow<masterdata::MapNpcData, masterdata::MapNpcDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "MapNpcData";
    using TableRow::TableRow;
};

using MapNpcDataList = TableList<MapNpcData>;

}  // namespace orvane
