#pragma once

#include <cstdint>

namespace orvane {

// How other code reaches a field scene's exits (the scene's exit hub implements it).
class IGameObjectList {
public:
    virtual ~IGameObjectList() = default;

    // Starts a change to the map.
    virtual void ChangeMap(int32_t mapId) = 0;
};

}  // namespace orvane
