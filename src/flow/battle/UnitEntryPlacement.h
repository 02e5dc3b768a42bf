#pragma once

#include "engine/math/Vector3.h"

namespace orvane {

// Where a newly spawned battle unit enters: just beyond the screen edge away from the player's
// active body, at mid-height, in the plane z = 0.
class UnitEntryPlacement {
public:
    float Distance = 3.0f;

    // A null access without an active body or a main camera.
    engine::Vector3 GetEntryPoint() const;
};

}  // namespace orvane
