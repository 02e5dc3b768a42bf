#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Half-line from origin along a normalised direction (zero when the given direction is zero).
class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector3 origin() const { return origin_; }
    void set_origin(Vector3 value) { origin_ = value; }
    Vector3 direction() const { return direction_; }
    void set_direction(Vector3 value) { direction_ = value.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    // "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)", invariant culture.
    std::string ToString() const;

private:
    Vector3 origin_;
    Vector3 direction_;
};

// 2D half-line from origin along a normalised direction.
class Ray2D {
public:
    constexpr Ray2D() = default;
    Ray2D(Vector2 origin, Vector2 direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector2 origin() const { return origin_; }
    void set_origin(Vector2 value) { origin_ = value; }
    Vector2 direction() const { return direction_; }
    void set_direction(Vector2 value) { direction_ = value.normalized(); }

    Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    // "Origin: (0.00, 0.00), Dir: (1.00, 0.00)", invariant culture.
    std::string ToString() const;

private:
    Vector2 origin_;
    Vector2 direction_;
};

}  // namespace engine
