// The frame loop's cost per component: one frame over 10,000 behaviours with an Update of their own
// (and 10,000 without), next to the same number of objects updated through a plain virtual call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"

namespace {

struct Counter : engine::MonoBehaviour {
  int n = 0;
  void Update() override { ++n; }
};
struct Idle : engine::MonoBehaviour {};

// Seconds per component update (printed with an SI suffix, e.g. 20n).
void PerComponent(benchmark::State& state, int count) {
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UpdatePerComponent(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  static bool built = false;
  if (!built) {
    for (int i = 0; i < count; ++i) engine::GameObject::Create("C")->AddComponent<Counter>();
    // Behaviours without an Update of their own fall out of the loop after their first frame.
    for (int i = 0; i < count; ++i) engine::GameObject::Create("I")->AddComponent<Idle>();
    engine::Player::Step(2);
    built = true;
  }
  for (auto _ : state) engine::Player::Step();
  PerComponent(state, count);
}
BENCHMARK(BM_UpdatePerComponent)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct BareBehaviour {
  virtual ~BareBehaviour() = default;
  virtual void Update() = 0;
};
struct BareCounter final : BareBehaviour {
  int n = 0;
  void Update() override { ++n; }
};

void BM_BareVirtualUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<BareBehaviour>> objects;
  for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<BareCounter>());
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  PerComponent(state, count);
}
BENCHMARK(BM_BareVirtualUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The goal is absolute: per_component of BM_UpdatePerComponent stays under 50 ns. The ratio shows
// what the frame adds to the bare call.
ORVANE_BENCH_RATIO("BM_UpdatePerComponent/10000", "BM_BareVirtualUpdate/10000");

}  // namespace

ORVANE_BENCH_MAIN();
