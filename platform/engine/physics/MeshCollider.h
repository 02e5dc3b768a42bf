#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A collider made of a triangle mesh, or of its convex hull when convex.
class MeshCollider : public Collider {
 public:
  static void DescribeFields(Fields<MeshCollider>& f) {
    f.Base<Collider>()("convex", &MeshCollider::convex_)("vertices", &MeshCollider::vertices_)(
        "triangles", &MeshCollider::triangles_);
  }
  bool convex() const { return convex_; }
  void set_convex(bool v) { convex_ = v; MarkShapeDirty(); }
  // The mesh in the object's space: vertices and triangles as index triples.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int32_t>& triangles() const { return triangles_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int32_t> triangles_;
  bool convex_ = false;
};

}  // namespace engine
