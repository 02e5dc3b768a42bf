#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/MapRelationData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// An undirected link between two maps (key: Id).
class MapRelationData final
    : public TableRow<masterdata::MapRelationData, masterdata::MapRelationDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "MapRelationData";
    using TableRow::TableRow;

    bool Touches(int32_t mapId) const { return Get()->MapIdA() == mapId || Get()->MapIdB() == mapId; }
    // The end opposite mapId (MapIdA when the link loops on mapId).
    int32_t Other(int32_t mapId) const { return Get()->MapIdA() == mapId ? Get()->MapIdB() : Get()->MapIdA(); }

    // The links touching a map, in table order.
    static std::vector<MapRelationData> Of(std::span<const MapRelationData> links, int32_t mapId);
    // The maps one link away, in table order of the links.
    static std::vector<int32_t> Neighbours(std::span<const MapRelationData> links, int32_t mapId);
    // A shortest route by breadth-first search, from and to included; empty when to is not reachable.
    static std::vector<int32_t> Route(std::span<const MapRelationData> links, int32_t from, int32_t to);
};

using MapRelationDataList = TableList<MapRelationData>;

}  // namespace orvane
