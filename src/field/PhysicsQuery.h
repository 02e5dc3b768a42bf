#pragma once

#include "engine/math/Vector3.h"

#include <string_view>

namespace orvane {

// Queries over the physics scene that the field code shares: putting positions on the ground.
class PhysicsQuery {
public:
    // The project's layer of walkable ground.
    static constexpr std::string_view GroundLayerName = "Ground";

    // The ground point under or above the position (a ray down from 10 units above it, 15 long, on
    // the ground layer, triggers ignored), or the position unchanged when none is found.
    static engine::Vector3 SnapToGround(const engine::Vector3& position);
    // The same; false (with result = position) when no ground is found. A project without the
    // ground layer finds none.
    static bool TrySnapToGround(const engine::Vector3& position, engine::Vector3& result);
};

}  // namespace orvane
