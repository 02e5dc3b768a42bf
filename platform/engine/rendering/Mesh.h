#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/rendering/RenderTypes.h"

namespace engine {

class Mesh;

struct SubMeshDescriptor {
  int32_t indexStart = 0;
  int32_t indexCount = 0;
  MeshTopology topology = MeshTopology::Triangles;
};

struct CombineInstance {
  Mesh* mesh = nullptr;
  int32_t subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::identity();
};

// A CPU mesh: vertex streams, sub-meshes of indices, bounds. After UploadMeshData(true) the CPU
// copy is gone and reading or writing it throws std::logic_error.
class Mesh : public Object {
 public:
  Mesh() = default;

  int32_t vertexCount() const { return static_cast<int32_t>(vertices_.size()); }
  std::vector<Vector3> vertices() const;
  void set_vertices(const std::vector<Vector3>& v);
  void SetVertices(const std::vector<Vector3>& v) { set_vertices(v); }
  std::vector<Vector3> normals() const;
  void set_normals(const std::vector<Vector3>& v);
  void SetNormals(const std::vector<Vector3>& v) { set_normals(v); }
  std::vector<Vector4> tangents() const;
  void set_tangents(const std::vector<Vector4>& v);
  void SetTangents(const std::vector<Vector4>& v) { set_tangents(v); }
  std::vector<Color> colors() const;
  void set_colors(const std::vector<Color>& v);
  void SetColors(const std::vector<Color>& v) { set_colors(v); }
  std::vector<Vector2> uv() const { return GetUVs(0); }
  void set_uv(const std::vector<Vector2>& v) { SetUVs(0, v); }
  std::vector<Vector2> uv2() const { return GetUVs(1); }
  void set_uv2(const std::vector<Vector2>& v) { SetUVs(1, v); }
  // Channels 0..7; throws std::out_of_range otherwise.
  void SetUVs(int32_t channel, const std::vector<Vector2>& uvs);
  std::vector<Vector2> GetUVs(int32_t channel) const;
  // Four-component coordinates on a channel; the two-component read of such a channel gives x and y.
  // (A template, so that a braced list still means two components.)
  template <class V>
    requires std::same_as<V, Vector4>
  void SetUVs(int32_t channel, const std::vector<V>& uvs) {
    SetUVs4(channel, uvs);
  }
  // The channel's coordinates with four components (z and w 0 for two-component ones).
  void GetUVs(int32_t channel, std::vector<Vector4>& uvs) const;

  // All sub-meshes' indices, in order.
  std::vector<int32_t> triangles() const;
  // Replaces everything with one sub-mesh of triangles.
  void set_triangles(const std::vector<int32_t>& t);
  // Indices must lie below the vertex count (std::invalid_argument); the sub-mesh must exist (std::out_of_range).
  void SetTriangles(const std::vector<int32_t>& t, int32_t submesh, bool calculateBounds = true);
  void SetIndices(const std::vector<int32_t>& indices, MeshTopology topology, int32_t submesh,
                  bool calculateBounds = true);
  std::vector<int32_t> GetTriangles(int32_t submesh) const;
  std::vector<int32_t> GetIndices(int32_t submesh) const;
  MeshTopology GetTopology(int32_t submesh) const;
  int32_t subMeshCount() const { return static_cast<int32_t>(subMeshes_.size()); }
  void set_subMeshCount(int32_t count);
  SubMeshDescriptor GetSubMesh(int32_t index) const;

  Bounds bounds() const { return bounds_; }
  void set_bounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();

  // Merges the instances' sub-meshes (transformed by their matrices when useMatrices) into this mesh:
  // one sub-mesh when mergeSubMeshes, else one per instance.
  void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true, bool useMatrices = true);
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }
  // Drops vertex data and indices.
  void Clear(bool keepVertexLayout = true);
  void UploadMeshData(bool markNoLongerReadable);
  bool isReadable() const { return readable_; }
  int32_t uploadCount() const { return uploadCount_; }

 private:
  void CheckReadable() const;
  void SetUVs4(int32_t channel, const std::vector<Vector4>& uvs);
  void CheckIndices(const std::vector<int32_t>& indices) const;
  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::array<std::vector<Vector2>, 8> uvs_;
  std::array<std::vector<Vector4>, 8> uvs4_;  // the channels set with four components
  struct SubMesh {
    std::vector<int32_t> indices;
    MeshTopology topology = MeshTopology::Triangles;
  };
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  bool dynamic_ = false;
  bool readable_ = true;
  int32_t uploadCount_ = 0;
};

}  // namespace engine
