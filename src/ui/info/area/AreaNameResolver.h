#pragma once

#include "ui/info/area/AreaEntry.h"

#include "field/area/AreaDefinitionAsset.h"

#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapRelationData.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Ref.h"

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The area list of the area progress panel: the listed areas of the master data, which of them
// still has something available (through its area definition or a connector map next to it), the
// area the active scene belongs to and the day label.
class AreaNameResolver {
public:
    // The TextTableA key whose integer value v picks the scene names with the day phase.
    static constexpr const char* NameVariantKey = "AreaNameVariant";
    // Names that share one row of the list.
    static constexpr std::array<std::string_view, 1> SpecialNames = {"Sanctuary"};
    static constexpr const char* NoMapLog = "AreaNameResolver: no map shows the scene ";
    // Used when the day-and-time table has no entry; {0} takes the day.
    static constexpr std::string_view FallbackDayFormat = "Day {0}";
    static constexpr std::string_view FallbackFirstPeriod = "AM";
    static constexpr std::string_view FallbackSecondPeriod = "PM";

    using Definitions = std::vector<engine::Ref<AreaDefinitionAsset>>;
    using Availability = tsl::ordered_map<std::string, bool>;

    // Reads the area list from the master data (empty without it).
    AreaNameResolver();

    // The notice text, the day label and the availability of every area, rebuilt.
    void Refresh();
    // The area key of the active scene: its own scene name for an area, the name of the area next to
    // a connector; the raw scene name (an error logged) when no map leads to an area.
    std::string CurrentAreaName();
    // Releases every definition loaded.
    void Release();

    static bool IsSpecialName(std::string_view name);
    void ApplyEntry(const AreaDefinitionAsset* definition, const std::string& key, int32_t areaId, bool phaseIsOne,
                    int32_t v);
    bool HasAvailableConnector(const std::string& key, int32_t areaId, bool phaseIsOne, int32_t v);
    // The connector maps reached from the map through chains of connectors, depth first; areas stop
    // the walk.
    static void CollectConnectors(int32_t mapId, std::set<int32_t>& visited, std::vector<MapData>& result);
    // The first area among the maps linked to the map, else the same search from the last of them
    // not searched yet; the empty row when every linked map has been searched.
    static MapData FindAdjacentArea(int32_t mapId);
    // "day text, separator, period text" from the half-day counter; a counter of 0 keeps the label.
    void BuildDayLabel();

    // The list rules.
    static bool IsListedMap(const MapData& row) { return row && row.IsAreaListEntry(); }
    static AreaEntry ToAreaEntry(const MapData& row);
    static std::string AddressOfNameA(const AreaEntry& entry);
    static std::string AddressOfNameB(const AreaEntry& entry);
    static bool IsAssetNamed(const AreaDefinitionAsset* asset, std::string_view name);
    static bool TouchesMapOfRow(const MapRelationData& relation, const MapData& map);
    static bool TouchesMapId(const MapRelationData& relation, int32_t mapId) { return relation.Touches(mapId); }

    // v: the integer under NameVariantKey, 0 when missing or not a number.
    static int32_t NameVariant();
    // The first scene names when (day phase = 1) differs from (v = 1); CurrentAreaName compares
    // with (v != 0).
    static bool UsesFirstNames();
    static bool CurrentUsesFirstNames();

    const std::vector<AreaEntry>& Areas() const { return areas_; }
    const Availability& AvailabilityMap() const { return availability_; }
    const std::string& NoticeText() const { return noticeText_; }
    const std::string& DayLabel() const { return dayLabel_; }
    std::size_t ConnectorDefinitionCount() const { return connectorDefinitions_.size(); }

private:
    static std::string NameOf(const MapData& row, bool first);

    std::vector<AreaEntry> areas_;
    addressables::AsyncOperationHandle<Definitions> firstNameDefinitions_;
    addressables::AsyncOperationHandle<Definitions> secondNameDefinitions_;
    std::vector<addressables::AsyncOperationHandle<AreaDefinitionAsset>> connectorDefinitions_;
    Availability availability_;
    std::string noticeText_;
    std::string dayLabel_;
};

}  // namespace orvane
