#pragma once
#include <string_view>

#include "masterdata/MapEventData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A map event row (key: Id); loaded and registered, read by nothing.
class MapEventData final : public TableRow<masterdata::MapEventData, masterdata::MapEventDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "MapEventData";
    using TableRow::TableRow;
};

using MapEventDataList = TableList<MapEventData>;

}  // namespace orvane
