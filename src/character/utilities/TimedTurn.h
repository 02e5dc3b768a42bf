#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

// Turns a transform toward another along the side view over time: the first run picks yaw 90
// (the other is further along +x) or 270, and every run adds the frame time to the elapsed time
// and sets the rotation to the spherical interpolation from the current rotation toward that yaw
// by the elapsed time.
class TimedTurn {
public:
    engine::Ref<engine::Transform> Turned;
    engine::Ref<engine::Transform> Toward;
    float Elapsed = 0.0f;

    // A null access without either transform.
    void Run();
    bool HasDecided() const { return decided_; }
    float TargetYaw() const { return targetYaw_; }

private:
    bool decided_ = false;
    float targetYaw_ = 90.0f;
};

}  // namespace orvane
