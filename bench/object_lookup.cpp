// Look-ups by type among many objects of other types: FindObjectOfType and FindObjectsOfType of a
// type with two objects, and GameObject::Find of a name, while N game objects with a behaviour of
// another type stand beside them (N = 10 and 10,000). The index keeps them by type, so the cost
// must not grow with N. Goals: each look-up among 10,000 at most 2 times the same among 10.
#include <benchmark/benchmark.h>

#include "BenchGoals.h"

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

struct Crowd : MonoBehaviour {};
struct Rare : MonoBehaviour {};

class World {
 public:
  explicit World(int others) {
    for (int i = 0; i < others; ++i) {
      objects_.push_back(GameObject::Create("Other" + std::to_string(i)));
      objects_.back()->AddComponent<Crowd>();
    }
    for (int i = 0; i < 2; ++i) {
      objects_.push_back(GameObject::Create("Rare"));
      objects_.back()->AddComponent<Rare>();
    }
  }
  ~World() {
    for (auto& go : objects_) Object::DestroyImmediate(go.get());
    Player::Step();
  }

 private:
  std::vector<Ref<GameObject>> objects_;
};

void BM_FindObjectOfType(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Object::FindObjectOfType<Rare>());
}

void BM_FindObjectsOfType(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Object::FindObjectsOfType<Rare>());
}

void BM_FindByName(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(GameObject::Find("Rare"));
}

BENCHMARK(BM_FindObjectOfType)->Arg(10)->Arg(10000);
BENCHMARK(BM_FindObjectsOfType)->Arg(10)->Arg(10000);
BENCHMARK(BM_FindByName)->Arg(10)->Arg(10000);

ORVANE_BENCH_GOAL("BM_FindObjectOfType/10000", "BM_FindObjectOfType/10", 2.0);
ORVANE_BENCH_GOAL("BM_FindObjectsOfType/10000", "BM_FindObjectsOfType/10", 2.0);
ORVANE_BENCH_GOAL("BM_FindByName/10000", "BM_FindByName/10", 2.0);

}  // namespace

ORVANE_BENCH_MAIN();
