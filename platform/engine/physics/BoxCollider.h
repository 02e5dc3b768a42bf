/*
 * Describes a box by centre and size, both serialized. Each setter stores its value and then marks
 * the shape dirty, so a box already in the physics world gets rebuilt.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's space.
class BoxCollider : public Collider {
 public:
  static void DescribeFields(Fields<BoxCollider>& f) { f.Base<Collider>()("center", &BoxCollider::center_)("size", &BoxCollider::size_); }
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& c) { center_ = c; MarkShapeDirty(); }
  const Vector3& size() const { return size_; }
  void set_size(const Vector3& s) { size_ = s; MarkShapeDirty(); }

 private:
  Vector3 center_ = Vector3::zero();
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
