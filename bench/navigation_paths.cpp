// Path queries on a 100 x 100 m navigation mesh with a field of pillars: through the navigation
// stand-in and, as the baseline, the same queries (nearest polygons, path, straight path) asked of
// Detour directly on the same mesh.
#include <benchmark/benchmark.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "engine/ai/NavMesh.h"
#include "engine/ai/detail/NavMeshData.h"

namespace {

using engine::Vector3;

constexpr int MaxPolys = 512;

bool BuildMesh() {
  using namespace engine;
  // The lambda runs on the first call alone; later calls return the stored result, a failure
  // included.
  static bool built = [] {
    std::vector<NavMeshBuildSource> sources{NavMeshBuildSource::Box(Vector3(0, -0.5f, 0), Vector3(100, 1, 100))};
    // Nine steps each way give 81 pillars, centred from -35 to 45 on both axes.
    for (int x = -40; x <= 40; x += 10)
      for (int z = -40; z <= 40; z += 10)
        sources.push_back(NavMeshBuildSource::Box(Vector3(static_cast<float>(x) + 5, 1, static_cast<float>(z) + 5),
                                                  Vector3(2, 2, 2)));
    return NavMesh::Build(sources);
  }();
  return built;
}

// The same pairs of points for both benchmarks.
std::pair<Vector3, Vector3> NextPair() {
  // A pair takes four draws, so a loop that drew any other random number would fall out of step
  // with the other benchmark.
  const Vector3 a(engine::Random::Range(-45.0f, 45.0f), 0, engine::Random::Range(-45.0f, 45.0f));
  const Vector3 b(engine::Random::Range(-45.0f, 45.0f), 0, engine::Random::Range(-45.0f, 45.0f));
  return {a, b};
}

void BM_CalculatePath(benchmark::State& state) {
  if (!BuildMesh()) return state.SkipWithError("mesh did not build");
  engine::Random::InitState(1);
  engine::NavMeshPath path;
  for (auto _ : state) {
    const auto [a, b] = NextPair();
    benchmark::DoNotOptimize(engine::NavMesh::CalculatePath(a, b, engine::NavMesh::AllAreas, path));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculatePath);

void BM_BareDetourPath(benchmark::State& state) {
  if (!BuildMesh()) return state.SkipWithError("mesh did not build");
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  if (dtStatusFailed(query->init(engine::detail::BuiltNavMesh(), 2048))) return state.SkipWithError("no query");
  dtQueryFilter filter;
  filter.setIncludeFlags(engine::detail::kWalkablePolyFlags);
  // Half sizes of the search box: a point that lands inside a pillar can still snap to mesh up to
  // 2 m away sideways.
  const float extents[3] = {2.0f, 4.0f, 2.0f};
  dtPolyRef polys[MaxPolys];
  float corners[MaxPolys * 3];
  engine::Random::InitState(1);
  for (auto _ : state) {
    const auto [a, b] = NextPair();
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query->findNearestPoly(&a.x, extents, &filter, &startRef, start);
    query->findNearestPoly(&b.x, extents, &filter, &endRef, end);
    int npolys = 0, ncorners = 0;
    // A reference stays 0 when no polygon is near; the path is then skipped and ncorners remains
    // 0.
    if (startRef && endRef &&
        dtStatusSucceed(query->findPath(startRef, endRef, start, end, &filter, polys, &npolys, MaxPolys)) &&
        npolys > 0) {
      query->findStraightPath(start, end, polys, npolys, corners, nullptr, nullptr, &ncorners, MaxPolys);
    }
    benchmark::DoNotOptimize(ncorners);
    benchmark::DoNotOptimize(corners);
  }
  dtFreeNavMeshQuery(query);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareDetourPath);

ORVANE_BENCH_GOAL("BM_CalculatePath", "BM_BareDetourPath", 1.3);

}  // namespace

ORVANE_BENCH_MAIN();
