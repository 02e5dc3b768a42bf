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

    // Uniform Catmull-Rom spline through p1 (t = 0) and p2 (t = 1).
    static float CatmullRom(float p0, float p1, float p2, float p3, float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
    }

    // Component-wise; the result is not frozen.
    friend TrailPoint operator+(const TrailPoint& a, const TrailPoint& b) {
        return TrailPoint(a.position + b.position, a.velocity + b.velocity, a.right + b.right, a.forward + b.forward,
                          a.color + b.color, a.size + b.size, a.distance + b.distance, a.life + b.life);
    }
    friend TrailPoint operator-(const TrailPoint& a, const TrailPoint& b) {
        return TrailPoint(a.position - b.position, a.velocity - b.velocity, a.right - b.right, a.forward - b.forward,
                          a.color - b.color, a.size - b.size, a.distance - b.distance, a.life - b.life);
    }

    // Exact, field by field.
    friend bool operator==(const TrailPoint& a, const TrailPoint& b) {
        auto same = [](const engine::Vector3& u, const engine::Vector3& v) {
            return u.x == v.x && u.y == v.y && u.z == v.z;
        };
        return same(a.position, b.position) && same(a.velocity, b.velocity) && same(a.right, b.right) &&
               same(a.forward, b.forward) && a.color.r == b.color.r && a.color.g == b.color.g &&
               a.color.b == b.color.b && a.color.a == b.color.a && a.size == b.size && a.life == b.life &&
               a.distance == b.distance && a.frozen == b.frozen;
    }
};

}  // namespace orvane
