#pragma once

#include "engine/math/Vector3.h"

namespace orvane {

// Queries over the physics scene that the field code shares: putting positions on the ground.
class PhysicsQuery {
public:
    // The ground point under or above the position (a ray down from 10 units above it, 15 long, on
    // the ground layer of GameLayers, triggers ignored), or the position unchanged when none is found.
    static engine::Vector3 SnapToGround(const engine::Vector3& position);
    // The same; false (with result = position) when no ground is found.
    static bool TrySnapToGround(const engine::Vector3& position, engine::Vector3& result);
};

}  // namespace orvane
