#pragma once

#include "foundation/time/GameTimer.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>

namespace orvane {

// Keeps two transforms a distance ahead of a followed one (its position plus its forward vector
// times the settings' distance); once there is nothing to follow it releases its timer from the
// game's timer manager.
class FollowPair {
public:
    struct Settings {
        float Distance = 0.0f;
    };

    engine::Ref<engine::Transform> Followed;
    engine::Ref<engine::Transform> First;
    engine::Ref<engine::Transform> Second;
    std::shared_ptr<const Settings> Options;
    std::shared_ptr<GameTimer> Timer;

    // A null access when following without settings or either transform.
    void Run();
};

}  // namespace orvane
