#pragma once
#include <string_view>

#include "masterdata/MapObjectData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// Settings of a placed map object (key: Id, the placement's object number).
class MapObjectData final : public TableRow<masterdata::MapObjectData, masterdata::MapObjectDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "MapObjectData";
    using TableRow::TableRow;

    // The stage builder initialises the object's breakable component: a row with IsBreakable.
    bool InitialisesBreakable() const { return HasBuffer() && Get()->IsBreakable(); }
};

using MapObjectDataList = TableList<MapObjectData>;

}  // namespace orvane
