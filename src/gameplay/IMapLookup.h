#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

struct MapPointLists;
class MapInfoModel;

// The scene's map lookup, kept by the battle tables: enters the current map and answers its scene
// names and points.
class IMapLookup {
public:
    virtual ~IMapLookup() = default;

    virtual void EnterMap(int32_t mapId) = 0;
    virtual const MapPointLists& Points() const = 0;
    // The map's second scene name when asked, else its first; absent without a row.
    virtual std::optional<std::string> SceneName(int32_t mapId, bool second) const = 0;
    virtual int32_t CurrentMapId() const = 0;
    virtual MapInfoModel& Model() = 0;
};

}  // namespace orvane
