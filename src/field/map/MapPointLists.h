#pragma once

#include "field/map/MapPointKind.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace orvane {

class AreaBounds;

// A snapshot of a scene's spawn points, one entry per point in the area bounds' order.
struct MapPointLists {
    static constexpr const char* NoBoundsLog = "MapPointLists: the scene has no area bounds";
    static constexpr const char* NoPointsLog = "MapPointLists: the map's points stay empty";

    std::vector<int32_t> Ids;
    std::vector<MapPointKind> Kinds;
    // Kept empty.
    std::vector<int32_t> Reserved;
    std::vector<engine::Vector3> AreaSizes;
    std::vector<engine::Vector3> Positions;
    std::vector<engine::Vector2> GateOrders;

    // Appends every point of the hub's area bounds (never clears). Without area bounds: two errors,
    // nothing appended.
    void Fill();
};

}  // namespace orvane
