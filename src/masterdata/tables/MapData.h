#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/MapData_generated.h"
#include "masterdata/tables/MapRelationData.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A field map (key: Id, the map number) with its two scene variants.
class MapData final : public TableRow<masterdata::MapData, masterdata::MapDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "MapData";
    using TableRow::TableRow;

    // The scene that shows the map in a day phase: SceneName in phase 1, SceneNameAlt otherwise.
    std::string_view SceneFor(int32_t dayPhase) const;
    // One look for both day phases (the stage builder then uses the full phase count).
    bool HasSingleLook() const;
    bool ShowsScene(std::string_view sceneName) const;
    // An entry of the area list: IsAreaEntry without IsSubArea.
    bool IsAreaListEntry() const { return Get()->IsAreaEntry() && !Get()->IsSubArea(); }
    // A row that makes a map change advance the day phase: present, without IsSubArea.
    bool CountsForDayPhase() const { return HasBuffer() && !Get()->IsSubArea(); }

    // The map of a scene: the first row in table order naming it, or the empty row.
    static MapData ByScene(std::span<const MapData> maps, std::string_view sceneName);
    // The area list, in table order.
    static std::vector<MapData> AreaList(std::span<const MapData> maps);
    // Whether travelling between the two maps runs the day-phase advance.
    static bool AdvancesDayPhase(const MapData& left, const MapData& entered);
    // The area a map belongs to: the map itself without IsSubArea; else the first area-list map at the
    // ends of its links in table order; else the nearest linked map without IsSubArea. Empty when none.
    static MapData AreaOf(std::span<const MapData> maps, std::span<const MapRelationData> links, int32_t mapId);
    // The sub-area maps reached from a map through links between IsSubArea maps, nearest first.
    static std::vector<MapData> SubAreasOf(std::span<const MapData> maps, std::span<const MapRelationData> links,
                                           int32_t mapId);
};

using MapDataList = TableList<MapData>;

}  // namespace orvane
