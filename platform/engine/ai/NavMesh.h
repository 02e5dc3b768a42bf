#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ai/NavMeshPath.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// Geometry the navigation mesh is built from: a box (unit cube scaled by `size`, placed by
// `transform`) or a triangle mesh in the space of `transform`.
struct NavMeshBuildSource {
  enum class Shape { Box, Mesh };
  Shape shape = Shape::Box;
  Matrix4x4 transform = Matrix4x4::identity();
  Vector3 size = Vector3(1, 1, 1);
  std::vector<Vector3> vertices;
  std::vector<int> indices;

  static NavMeshBuildSource Box(const Vector3& center, const Vector3& size,
                                const Quaternion& rotation = Quaternion::identity());
};

// The agent the mesh is built for (the engine's defaults).
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentSlope = 45.0f;
  float agentClimb = 0.75f;
  float voxelSize = 0.5f / 3.0f;
};

// The navigation mesh of the running game, over Recast/Detour, with its queries.
class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  // Builds the mesh from sources; false (and an error log) when nothing walkable results.
  static bool Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings = {});
  // Builds from the scene's static geometry: the installed collector's, else NavMeshSceneSources::Collect().
  static bool BuildFromScene(const NavMeshBuildSettings& settings = {});
  static void SetSceneSourceCollector(std::function<std::vector<NavMeshBuildSource>()> collector);
  static void Clear();
  static bool HasMesh();

  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  // True when the straight line from source to target leaves the mesh; hit is where it stops.
  static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);

  // Engine side: the point on the mesh nearest to `p` within `extents`, moving along the surface.
  static bool NearestPoint(const Vector3& p, const Vector3& extents, Vector3& out);
  static Vector3 MoveAlongSurface(const Vector3& from, const Vector3& to);
  // Rebuilds the mesh with the carving obstacles as they stand (done at most once a frame).
  static void MarkCarvingDirty();
  static const NavMeshBuildSettings& settings();
  static int buildCount();
  // Builds whose input (settings, geometry, carving) matched one of the last few, whose mesh was taken again.
  static int reusedBuildCount();
};

}  // namespace engine
