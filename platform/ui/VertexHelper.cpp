/*
 * Appends triangles and quads to a mesh, reads and writes single vertices with a range check, and
 * converts between indexed and flat triangle lists. Indices are stored as given; GetUIVertexStream
 * skips those that have no vertex.
 */
#include "ui/VertexHelper.h"

#include <stdexcept>

namespace ui {

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
  indices_.push_back(idx0);
  indices_.push_back(idx1);
  indices_.push_back(idx2);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& verts) {
  // Taken before the pushes, so the quad follows what is already there: with 4 vertices present,
  // the triangles are 4, 5, 6 and 6, 7, 4.
  const int start = currentVertCount();
  for (const UIVertex& v : verts) verts_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
  if (i < 0 || i >= currentVertCount()) throw std::out_of_range("VertexHelper: vertex index out of range");
  vertex = verts_[i];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
  if (i < 0 || i >= currentVertCount()) throw std::out_of_range("VertexHelper: vertex index out of range");
  verts_[i] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  for (int32_t i : indices_)
    if (i >= 0 && i < currentVertCount()) stream.push_back(verts_[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  for (const UIVertex& v : stream) {
    // Read before the push, so the count equals the index of the vertex added next.
    indices_.push_back(currentVertCount());
    verts_.push_back(v);
  }
}

}  // namespace ui
