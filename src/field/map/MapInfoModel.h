#pragma once

#include "field/map/CurrentMapRecord.h"
#include "field/map/MapLabel.h"
#include "field/map/MapPointLists.h"
#include "masterdata/tables/MapData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A model of the map the player is in: its MapData row, its scene names and a snapshot of the
// scene's spawn points.
class MapInfoModel {
public:
    static constexpr const char* NoMapRowText = "MapInfoModel: no map {}";

    CurrentMapRecord Current;
    MapPointLists Points;
    // Eight values no operation reads.
    std::array<int32_t, 8> Reserved{};
    MapLabel Label;

    // The map's row; the empty row without one (or without master data).
    static MapData GetMapRow(int32_t mapId);
    // SceneNameAlt when second, else SceneName; absent without a row.
    static std::optional<std::string> GetSceneName(int32_t mapId, bool second);

    // Takes the map's row and appends the scene's points (meant once per model). No row: throws
    // std::out_of_range naming the id, and the model is unchanged.
    void EnterMap(int32_t mapId);
};

}  // namespace orvane
