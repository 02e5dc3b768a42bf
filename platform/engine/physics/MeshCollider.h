#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// A collider made of a triangle mesh, or of its convex hull when convex.
class MeshCollider : public Collider {
 public:
  static void DescribeFields(Fields<MeshCollider>& f);
  bool convex() const { return convex_; }
  void set_convex(bool v) { convex_ = v; MarkShapeDirty(); }
  // The mesh in the object's space: vertices and triangles as index triples.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int32_t>& triangles() const { return triangles_; }
  // A rendering mesh to collide with; while it is set its vertices, triangles and UVs are used.
  Ref<Mesh> sharedMesh() const { return sharedMesh_; }
  void set_sharedMesh(const Ref<Mesh>& mesh);
  // The geometry the collider uses now (the shared mesh's when it has one and it is readable).
  void GetGeometry(std::vector<Vector3>& vertices, std::vector<int32_t>& triangles, std::vector<Vector2>* uv) const;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int32_t> triangles_;
  Ref<Mesh> sharedMesh_;
  bool convex_ = false;
};

}  // namespace engine
