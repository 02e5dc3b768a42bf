// The frame loop's cost per component: one Update call over 10,000 behaviours.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {
struct Counter : engine::MonoBehaviour {
  int n = 0;
  void Update() override { ++n; }
};
struct Idle : engine::MonoBehaviour {};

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
  state.SetItemsProcessed(state.iterations() * count);
  // Seconds per component update (printed with an SI suffix, e.g. 20n).
  state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatePerComponent)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
