#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Transform;

// What a 2D query hit: the point in the plane, the distance along the ray and the fraction of the
// query's length.
struct RaycastHit2D {
  Vector2 point() const { return point_; }
  Vector2 normal() const { return normal_; }
  float distance() const { return distance_; }
  float fraction() const { return fraction_; }
  // Null when nothing was hit or the collider is gone.
  Collider2D* collider() const { return collider_.get(); }
  Transform* transform() const;
  explicit operator bool() const { return collider() != nullptr; }

  Ref<Collider2D> collider_;
  Vector2 point_;
  Vector2 normal_;
  float distance_ = 0.0f;
  float fraction_ = 0.0f;
};

}  // namespace engine
