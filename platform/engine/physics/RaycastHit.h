#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or shape cast hit.
struct RaycastHit {
  Vector3 point() const { return point_; }
  void set_point(const Vector3& p) { point_ = p; }
  Vector3 normal() const { return normal_; }
  void set_normal(const Vector3& n) { normal_ = n; }
  float distance() const { return distance_; }
  void set_distance(float d) { distance_ = d; }
  int triangleIndex() const { return triangleIndex_; }
  Vector2 textureCoord() const { return textureCoord_; }
  Vector3 barycentricCoordinate() const { return barycentric_; }

  // Null when nothing was hit or the collider is gone.
  Collider* collider() const { return collider_.get(); }
  Rigidbody* rigidbody() const;
  Transform* transform() const;

  // Filled by the physics world.
  Ref<Collider> collider_;
  Vector3 point_;
  Vector3 normal_;
  Vector3 barycentric_;
  Vector2 textureCoord_;
  float distance_ = 0.0f;
  int triangleIndex_ = -1;
};

}  // namespace engine
