#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere in the object's space, its radius scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  static void DescribeFields(Fields<SphereCollider>& f) { f.Base<Collider>()("center", &SphereCollider::center_)("radius", &SphereCollider::radius_); }
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& c) { center_ = c; MarkShapeDirty(); }
  float radius() const { return radius_; }
  void set_radius(float r) { radius_ = r; MarkShapeDirty(); }

 private:
  Vector3 center_ = Vector3::zero();
  float radius_ = 0.5f;
};

}  // namespace engine
