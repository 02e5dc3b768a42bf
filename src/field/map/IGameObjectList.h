#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace orvane {

// How other code reaches a field scene's exits (the scene's exit hub implements it); operations as
// far as called.
class IGameObjectList {
public:
    virtual ~IGameObjectList() = default;

    // The exit objects of the scene: the route guide's markers.
    virtual const std::vector<engine::Ref<engine::GameObject>>& ExitObjects() const = 0;
    // Arms a confirmed exit: the player's field interaction passes true.
    virtual void SetExitArmed(bool armed) = 0;
    // Starts a change to the map.
    virtual void ChangeMap(int32_t mapId) = 0;
};

}  // namespace orvane
