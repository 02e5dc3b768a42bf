#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace orvane {

// One recorded point of a mesh trail, stored by value.
struct TrailPoint {
    engine::Vector3 position;  // in trail space
    engine::Vector3 velocity;  // units per second
    engine::Vector3 right;     // the emitter's right axis at emission (world space)
    engine::Vector3 forward;   // the emitter's forward axis at emission (world space)
    engine::Color color;
    float size = 0.0f;
    float life = 0.0f;      // seconds left; dead at 0 or below
    float distance = 0.0f;  // path length from the trail's first point
    bool frozen = false;    // emission stopped while this was the newest point

    TrailPoint() = default;
    // Note the order: distance before life.
    TrailPoint(const engine::Vector3& atPosition, const engine::Vector3& atVelocity, const engine::Vector3& rightAxis,
               const engine::Vector3& forwardAxis, const engine::Color& pointColor, float pointSize, float pathDistance,
               float lifetime)
        : position(atPosition), velocity(atVelocity), right(rightAxis), forward(forwardAxis), color(pointColor),
          size(pointSize), life(lifetime), distance(pathDistance) {}
};

}  // namespace orvane
