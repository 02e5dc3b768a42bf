#pragma once

#include "engine/math/Vector3.h"

namespace orvane {

// A point of a route and the route's direction there (unit length, or zero).
struct RouteSample {
    engine::Vector3 position;
    engine::Vector3 direction;

    RouteSample() = default;
    RouteSample(const engine::Vector3& position, const engine::Vector3& direction)
        : position(position), direction(direction) {}
};

}  // namespace orvane
