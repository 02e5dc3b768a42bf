#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Base of the 2D shapes. A 2D collider lies in the plane z = its transform's world z; its shape is
// taken in the transform's space (turning and scaling in that plane). It takes part in queries while
// its object is active and it is enabled.
class Collider2D : public Behaviour {
 public:
  const Vector2& offset() const { return offset_; }
  void set_offset(const Vector2& o) { offset_ = o; }

  // Whether a world point (x, y at the collider's depth) lies inside the shape.
  bool OverlapPoint(const Vector2& point) const;

  // The colliders taking part in queries, in the order they joined.
  static const std::vector<Collider2D*>& Active();

  static void DescribeFields(Fields<Collider2D>& f) { f("offset", &Collider2D::offset_); }

 protected:
  // Whether a point of the transform's space lies inside the shape (offset already removed).
  virtual bool ContainsLocal(const Vector2& local) const = 0;
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  Vector2 offset_ = Vector2::zero();
};

// A rectangle of `size` around the offset.
class BoxCollider2D : public Collider2D {
 public:
  const Vector2& size() const { return size_; }
  void set_size(const Vector2& s) { size_ = s; }

  static void DescribeFields(Fields<BoxCollider2D>& f) { f.Base<Collider2D>()("size", &BoxCollider2D::size_); }

 protected:
  bool ContainsLocal(const Vector2& local) const override;

 private:
  Vector2 size_ = Vector2::one();
};

}  // namespace engine
