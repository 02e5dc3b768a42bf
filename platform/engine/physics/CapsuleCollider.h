#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the X (0), Y (1) or Z (2) axis of the object; height includes both caps.
class CapsuleCollider : public Collider {
 public:
  static void DescribeFields(Fields<CapsuleCollider>& f) { f.Base<Collider>()("center", &CapsuleCollider::center_)("radius", &CapsuleCollider::radius_)("height", &CapsuleCollider::height_)("direction", &CapsuleCollider::direction_); }
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& c) { center_ = c; MarkShapeDirty(); }
  float radius() const { return radius_; }
  void set_radius(float r) { radius_ = r; MarkShapeDirty(); }
  float height() const { return height_; }
  void set_height(float h) { height_ = h; MarkShapeDirty(); }
  int direction() const { return direction_; }
  void set_direction(int d);

 private:
  Vector3 center_ = Vector3::zero();
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
