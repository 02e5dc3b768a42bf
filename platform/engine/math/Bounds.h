#pragma once

#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box stored as center and extents (half the size). Contains and Intersects
// include the faces. Equality compares center and extents as vectors (approximately).
class Bounds {
public:
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

    Vector3 center() const { return center_; }
    void set_center(Vector3 value) { center_ = value; }
    Vector3 extents() const { return extents_; }
    void set_extents(Vector3 value) { extents_ = value; }
    Vector3 size() const { return extents_ * 2.0f; }
    void set_size(Vector3 value) { extents_ = value * 0.5f; }
    Vector3 min() const { return center_ - extents_; }
    void set_min(Vector3 value) { SetMinMax(value, max()); }
    Vector3 max() const { return center_ + extents_; }
    void set_max(Vector3 value) { SetMinMax(min(), value); }

    void SetMinMax(Vector3 min, Vector3 max)
    {
        extents_ = (max - min) * 0.5f;
        center_ = min + extents_;
    }

    bool Contains(Vector3 point) const;
    // Grows the box to include point (or the other box).
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& bounds)
    {
        Encapsulate(bounds.center_ - bounds.extents_);
        Encapsulate(bounds.center_ + bounds.extents_);
    }
    // Grows the size by amount on every axis.
    void Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents_ += amount * 0.5f; }
    bool Intersects(const Bounds& bounds) const;
    bool IntersectRay(const Ray& ray) const
    {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
    // True when the ray meets the box ahead of its origin. distance is where it enters the box,
    // negative when the origin is inside; 0 on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // 0 when inside.
    float SqrDistance(Vector3 point) const;

    // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)", invariant culture.
    std::string ToString() const;

    friend bool operator==(const Bounds& lhs, const Bounds& rhs)
    {
        return lhs.center_ == rhs.center_ && lhs.extents_ == rhs.extents_;
    }

private:
    Vector3 center_;
    Vector3 extents_;
};

}  // namespace engine
