/*
 * Holds a mesh under construction as two lists: vertices, and indices that refer to them by
 * position. currentVertCount() is the index the next added vertex will get, which is what callers
 * need to build triangles for it. The finished lists are read through vertices() and indices().
 */
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "ui/UIVertex.h"

namespace ui {

// The mesh builder a graphic fills: vertices and triangle indices.
class VertexHelper {
 public:
  int currentVertCount() const { return static_cast<int>(verts_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  // Both lists are emptied together, since indices left behind would refer to vertices that are
  // gone.
  void Clear() {
    verts_.clear();
    indices_.clear();
  }
  void AddVert(const engine::Vector3& position, engine::Color32 color, const engine::Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    verts_.push_back(v);
  }
  void AddVert(const UIVertex& v) { verts_.push_back(v); }
  void AddTriangle(int idx0, int idx1, int idx2);
  void AddUIVertexQuad(const std::array<UIVertex, 4>& verts);
  void PopulateUIVertex(UIVertex& vertex, int i) const;
  void SetUIVertex(const UIVertex& vertex, int i);
  // The vertices as a stream of triangles (three per triangle), and back.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  // Refers to the live list, so a later AddVert may invalidate iterators and element references
  // taken from it.
  const std::vector<UIVertex>& vertices() const { return verts_; }
  const std::vector<int32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> verts_;
  std::vector<int32_t> indices_;
};

}  // namespace ui
