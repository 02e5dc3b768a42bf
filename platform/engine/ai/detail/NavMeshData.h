#pragma once
// The Detour mesh behind NavMesh, for code that queries Detour itself (the benchmarks' baselines).
class dtNavMesh;

namespace engine::detail {

// The built mesh (rebuilt first when carving marked it), or null when there is none.
const dtNavMesh* BuiltNavMesh();
// The polygon flags a walkable polygon carries; NavMesh's queries include only these.
constexpr unsigned short kWalkablePolyFlags = 1;

}  // namespace engine::detail
