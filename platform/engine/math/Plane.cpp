/*
 * Intersects a plane with a ray and prints the plane.
 */
#include "engine/math/Plane.h"

#include <fmt/format.h>

#include "engine/math/NumberFormat.h"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float vdot = Vector3::Dot(ray.direction(), normal_);
    const float ndot = -Vector3::Dot(ray.origin(), normal_) - distance_;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Solves Dot(origin + enter * direction, normal) + distance = 0. From (0, 5, 0) along (0, -1,
    // 0) to the plane y = 0: -5 / -1 = 5.
    enter = ndot / vdot;
    return enter > 0.0f;
}

std::string Plane::ToString() const
{
    return fmt::format("(normal:({}, {}, {}), distance:{})", FormatFixed(normal_.x, 1), FormatFixed(normal_.y, 1),
                       FormatFixed(normal_.z, 1), FormatFixed(distance_, 1));
}

}  // namespace engine
