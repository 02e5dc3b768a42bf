// Path queries per second on a 100 x 100 m navigation mesh with a field of pillars.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ai/NavMesh.h"

namespace {
void BM_CalculatePath(benchmark::State& state) {
  using namespace engine;
  static bool built = [] {
    std::vector<NavMeshBuildSource> sources{NavMeshBuildSource::Box(Vector3(0, -0.5f, 0), Vector3(100, 1, 100))};
    for (int x = -40; x <= 40; x += 10)
      for (int z = -40; z <= 40; z += 10)
        sources.push_back(NavMeshBuildSource::Box(Vector3(static_cast<float>(x) + 5, 1, static_cast<float>(z) + 5),
                                                  Vector3(2, 2, 2)));
    return NavMesh::Build(sources);
  }();
  if (!built) {
    state.SkipWithError("mesh did not build");
    return;
  }
  Random::InitState(1);
  NavMeshPath path;
  for (auto _ : state) {
    const Vector3 a(Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f));
    const Vector3 b(Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f));
    benchmark::DoNotOptimize(NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculatePath);
}  // namespace
