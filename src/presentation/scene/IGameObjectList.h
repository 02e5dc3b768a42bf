#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

class SpawnPoints;

// How other code reaches a field scene's exits; the scene's exit hub implements it.
class IGameObjectList {
public:
    // The name the exit hub is registered under in the scene registry (also its object's name and
    // the tag of its objects).
    static constexpr const char* HubObjectName = "ExitHub";

    virtual ~IGameObjectList() = default;

    // 0: the scene's points; null before the hub has started.
    virtual std::shared_ptr<SpawnPoints> Points() const = 0;
    // 1: the exit objects of the scene: the route guide's markers.
    virtual const std::vector<engine::Ref<engine::GameObject>>& ExitObjects() const = 0;
    // 2: arms a confirmed exit: the player's field interaction passes true.
    virtual void SetExitArmed(bool armed) = 0;
    // 3: shows or hides the exit objects.
    virtual void SetExitObjectsActive(bool active) = 0;
    // 4: starts a change to the map.
    virtual void ChangeMap(int32_t mapId) = 0;

    // The hub registered in the current scene's registry under HubObjectName; null without a
    // registry, an object of that name, or the interface on it.
    static engine::Ref<IGameObjectList> FindHub();
};

}  // namespace orvane
