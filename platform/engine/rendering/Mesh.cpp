/*
 * Keeps a mesh's vertex data and sub-mesh index lists on the CPU and checks them on the way in.
 * Vertex attributes are shared by all sub-meshes, while each sub-mesh has its own indices and
 * topology. Positions have to be set before the indices that refer to them, because indices are
 * checked against the current vertex count. Access to the data depends on one readable flag, which
 * UploadMeshData can turn off.
 */
#include "engine/rendering/Mesh.h"

#include <stdexcept>
#include <string>

namespace engine {

// Called before vertex or index data is read or replaced; throws once the mesh is no longer
// readable.
void Mesh::CheckReadable() const {
  if (!readable_) throw std::logic_error("Not allowed to access the data of mesh '" + name() + "': it is not readable");
}

// Valid indices run from 0 to vertexCount() - 1: with 4 vertices, 3 passes and 4 throws. An empty
// list passes.
void Mesh::CheckIndices(const std::vector<int32_t>& indices) const {
  for (int32_t i : indices)
    if (i < 0 || i >= vertexCount())
      throw std::invalid_argument("Mesh '" + name() + "': index " + std::to_string(i) + " is out of bounds");
}

std::vector<Vector3> Mesh::vertices() const {
  CheckReadable();
  return vertices_;
}
void Mesh::set_vertices(const std::vector<Vector3>& v) {
  CheckReadable();
  vertices_ = v;
  // Bounds derive from the positions, so they are rebuilt whenever those are replaced.
  RecalculateBounds();
}
std::vector<Vector3> Mesh::normals() const {
  CheckReadable();
  return normals_;
}
void Mesh::set_normals(const std::vector<Vector3>& v) {
  CheckReadable();
  normals_ = v;
}
std::vector<Vector4> Mesh::tangents() const {
  CheckReadable();
  return tangents_;
}
void Mesh::set_tangents(const std::vector<Vector4>& v) {
  CheckReadable();
  tangents_ = v;
}
std::vector<Color> Mesh::colors() const {
  CheckReadable();
  return colors_;
}
void Mesh::set_colors(const std::vector<Color>& v) {
  CheckReadable();
  colors_ = v;
}

void Mesh::SetUVs(int32_t channel, const std::vector<Vector2>& uvs) {
  if (channel < 0 || channel >= 8) throw std::out_of_range("Mesh.SetUVs: channel must be 0..7");
  CheckReadable();
  uvs_[static_cast<size_t>(channel)] = uvs;
  // A channel holds either two- or four-component coordinates. Without this clear, GetUVs would
  // still return the old four-component set, which it looks at first.
  uvs4_[static_cast<size_t>(channel)].clear();
}

void Mesh::SetUVs4(int32_t channel, const std::vector<Vector4>& uvs) {
  if (channel < 0 || channel >= 8) throw std::out_of_range("Mesh.SetUVs: channel must be 0..7");
  CheckReadable();
  uvs4_[static_cast<size_t>(channel)] = uvs;
  uvs_[static_cast<size_t>(channel)].clear();
}

void Mesh::GetUVs(int32_t channel, std::vector<Vector4>& uvs) const {
  if (channel < 0 || channel >= 8) throw std::out_of_range("Mesh.GetUVs: channel must be 0..7");
  CheckReadable();
  const auto c = static_cast<size_t>(channel);
  uvs.clear();
  if (!uvs4_[c].empty()) {
    uvs.assign(uvs4_[c].begin(), uvs4_[c].end());
    return;
  }
  // Two-component values are widened with zeros: (0.25, 0.5) becomes (0.25, 0.5, 0, 0).
  for (const Vector2& v : uvs_[c]) uvs.emplace_back(v.x, v.y, 0.0f, 0.0f);
}

std::vector<Vector2> Mesh::GetUVs(int32_t channel) const {
  if (channel < 0 || channel >= 8) throw std::out_of_range("Mesh.GetUVs: channel must be 0..7");
  CheckReadable();
  const auto c = static_cast<size_t>(channel);
  // Four-component data is narrowed to x and y; z and w are dropped.
  if (!uvs4_[c].empty()) {
    std::vector<Vector2> xy;
    xy.reserve(uvs4_[c].size());
    for (const Vector4& v : uvs4_[c]) xy.emplace_back(v.x, v.y);
    return xy;
  }
  return uvs_[c];
}

std::vector<int32_t> Mesh::triangles() const {
  CheckReadable();
  std::vector<int32_t> all;
  // Joins the lists of all sub-meshes in order, whatever their topology.
  for (const SubMesh& s : subMeshes_) all.insert(all.end(), s.indices.begin(), s.indices.end());
  return all;
}

void Mesh::set_triangles(const std::vector<int32_t>& t) {
  CheckReadable();
  CheckIndices(t);
  // Replaces every existing sub-mesh with a single one; SetTriangles changes just one of them.
  subMeshes_.assign(1, SubMesh{t, MeshTopology::Triangles});
  RecalculateBounds();
}

void Mesh::SetTriangles(const std::vector<int32_t>& t, int32_t submesh, bool calculateBounds) {
  SetIndices(t, MeshTopology::Triangles, submesh, calculateBounds);
}

void Mesh::SetIndices(const std::vector<int32_t>& indices, MeshTopology topology, int32_t submesh,
                      bool calculateBounds) {
  CheckReadable();
  if (submesh < 0) throw std::out_of_range("Mesh.SetIndices: negative sub-mesh index");
  if (submesh >= subMeshCount()) {
    // Sub-mesh 0 is created on demand so a new mesh can be filled directly. Higher ones must first
    // be made through set_subMeshCount.
    if (submesh == 0) subMeshes_.resize(1);
    else throw std::out_of_range("Mesh.SetIndices: sub-mesh " + std::to_string(submesh) + " does not exist");
  }
  if (topology == MeshTopology::Triangles && indices.size() % 3 != 0)
    throw std::invalid_argument("Mesh.SetIndices: triangle index count must be a multiple of 3");
  // Checked before the assignment, so a bad index leaves the sub-mesh's previous indices in place.
  CheckIndices(indices);
  subMeshes_[static_cast<size_t>(submesh)] = SubMesh{indices, topology};
  if (calculateBounds) RecalculateBounds();
}

std::vector<int32_t> Mesh::GetIndices(int32_t submesh) const {
  CheckReadable();
  if (submesh < 0 || submesh >= subMeshCount()) throw std::out_of_range("Mesh: sub-mesh index out of range");
  return subMeshes_[static_cast<size_t>(submesh)].indices;
}

std::vector<int32_t> Mesh::GetTriangles(int32_t submesh) const { return GetIndices(submesh); }

// Topology and index ranges, unlike the indices themselves, can still be queried when the mesh is
// not readable.
MeshTopology Mesh::GetTopology(int32_t submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) throw std::out_of_range("Mesh: sub-mesh index out of range");
  return subMeshes_[static_cast<size_t>(submesh)].topology;
}

void Mesh::set_subMeshCount(int32_t count) {
  if (count < 0) throw std::invalid_argument("Mesh.subMeshCount must not be negative");
  // Shrinking drops sub-meshes from the end, growing appends empty ones; those that remain keep
  // their indices.
  subMeshes_.resize(static_cast<size_t>(count));
}

SubMeshDescriptor Mesh::GetSubMesh(int32_t index) const {
  if (index < 0 || index >= subMeshCount()) throw std::out_of_range("Mesh: sub-mesh index out of range");
  int32_t start = 0;
  // The start is the position in the joined list that triangles() returns: with sub-meshes of 6, 3
  // and 12 indices, the third starts at 9.
  for (int32_t i = 0; i < index; ++i) start += static_cast<int32_t>(subMeshes_[static_cast<size_t>(i)].indices.size());
  const SubMesh& s = subMeshes_[static_cast<size_t>(index)];
  return {start, static_cast<int32_t>(s.indices.size()), s.topology};
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex rather than zero keeps the origin out of the box unless the
  // mesh reaches it. Corners (0, 0, 0) and (2, 4, 0) give centre (1, 2, 0) and size (2, 4, 0).
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
  CheckReadable();
  // The result is built apart from this mesh, so this mesh may itself be among the sources, and an
  // exception on a bad source leaves it unchanged.
  Mesh out;
  for (const CombineInstance& ci : combine) {
    if (!ci.mesh) continue;
    const Mesh& m = *ci.mesh;
    m.CheckReadable();
    if (ci.subMeshIndex < 0 || ci.subMeshIndex >= m.subMeshCount())
      throw std::out_of_range("Mesh.CombineMeshes: sub-mesh index out of range");
    // Must be taken before this source's vertices are appended, as it is the offset for its
    // indices.
    const int32_t base = out.vertexCount();
    const Matrix4x4 mat = useMatrices ? ci.transform : Matrix4x4::identity();
    for (const Vector3& v : m.vertices_) out.vertices_.push_back(mat.MultiplyPoint3x4(v));
    // Directions are normalized again because a scaling matrix changes their length.
    for (const Vector3& n : m.normals_) out.normals_.push_back(mat.MultiplyVector(n).normalized());
    for (const Vector4& t : m.tangents_) {
      const Vector3 d = mat.MultiplyVector(Vector3(t.x, t.y, t.z)).normalized();
      // The w of a tangent is a handedness sign, not part of the direction, so it is carried over
      // untransformed.
      out.tangents_.emplace_back(d.x, d.y, d.z, t.w);
    }
    out.colors_.insert(out.colors_.end(), m.colors_.begin(), m.colors_.end());
    for (size_t c = 0; c < uvs_.size(); ++c) out.uvs_[c].insert(out.uvs_[c].end(), m.uvs_[c].begin(), m.uvs_[c].end());
    for (size_t c = 0; c < uvs4_.size(); ++c)
      out.uvs4_[c].insert(out.uvs4_[c].end(), m.uvs4_[c].begin(), m.uvs4_[c].end());
    const SubMesh& src = m.subMeshes_[static_cast<size_t>(ci.subMeshIndex)];
    // When merging, only the first source creates a sub-mesh, and its topology applies to the
    // whole result. Otherwise each source that is not null gets its own.
    if (!mergeSubMeshes || out.subMeshes_.empty()) out.subMeshes_.push_back(SubMesh{{}, src.topology});
    // If 4 vertices came before this source, its index 2 becomes 6.
    for (int32_t i : src.indices) out.subMeshes_.back().indices.push_back(base + i);
  }
  vertices_ = std::move(out.vertices_);
  normals_ = std::move(out.normals_);
  tangents_ = std::move(out.tangents_);
  colors_ = std::move(out.colors_);
  uvs_ = std::move(out.uvs_);
  uvs4_ = std::move(out.uvs4_);
  subMeshes_ = std::move(out.subMeshes_);
  RecalculateBounds();
}

// The argument is ignored; the vertex data, sub-meshes and bounds are reset either way.
void Mesh::Clear(bool) {
  CheckReadable();
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  for (auto& u : uvs_) u.clear();
  for (auto& u : uvs4_) u.clear();
  subMeshes_.clear();
  bounds_ = Bounds();
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
  ++uploadCount_;
  // Passing false later does not make the mesh readable again.
  if (markNoLongerReadable) readable_ = false;
}

}  // namespace engine
