/*
 * Containment, overlap, ray and distance queries on the box, each worked out from the min and max
 * corners that the header derives from center and extents.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace engine {

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& bounds) const
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = bounds.min();
    const Vector3 otherHi = bounds.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

// Keeps the latest entry and earliest exit over the axes. For a box from -0.5 to 0.5, a ray from z
// = -2 along +z gives 1.5 and 2.5, so distance is 1.5.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    // Slab test over the three axes.
    const Vector3 origin = ray.origin();
    const Vector3 direction = ray.direction();
    const Vector3 lo = min();
    const Vector3 hi = max();
    float tEnter = -Mathf::Infinity;
    float tExit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        // A ray parallel to this pair of faces never crosses them, and dividing by 0 could yield
        // NaN; it only has to start between them.
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tEnter = Mathf::Max(tEnter, t0);
        tExit = Mathf::Min(tExit, t1);
    }
    // Misses are slabs that do not overlap, a box wholly behind the origin, and a zero direction,
    // which leaves tEnter infinite.
    if (tEnter > tExit || tExit < 0.0f || std::isinf(tEnter)) {
        distance = 0.0f;
        return false;
    }
    distance = tEnter;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    // Clamps each coordinate to the box on its own.
    return Vector3::Max(min(), Vector3::Min(max(), point));
}

float Bounds::SqrDistance(Vector3 point) const
{
    return (ClosestPoint(point) - point).sqrMagnitude();
}

std::string Bounds::ToString() const
{
    return fmt::format("Center: {}, Extents: {}", center_.ToString(), extents_.ToString());
}

}  // namespace engine
