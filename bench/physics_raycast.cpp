// 1,000 raycasts against a scene of 500 colliders (boxes, spheres and capsules on a grid).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

void BuildScene() {
  static bool built = false;
  if (built) return;
  built = true;
  for (int i = 0; i < 500; ++i) {
    auto go = engine::GameObject::Create("C");
    go->transform()->set_position(engine::Vector3(static_cast<float>(i % 25) * 4.0f, static_cast<float>(i / 250) * 4.0f,
                                                  static_cast<float>((i / 25) % 10) * 4.0f));
    switch (i % 3) {
      case 0: go->AddComponent<engine::BoxCollider>(); break;
      case 1: go->AddComponent<engine::SphereCollider>(); break;
      default: go->AddComponent<engine::CapsuleCollider>(); break;
    }
  }
}

void BM_Raycast1000(benchmark::State& state) {
  BuildScene();
  engine::Random::InitState(7);
  std::vector<std::pair<engine::Vector3, engine::Vector3>> rays;
  for (int i = 0; i < 1000; ++i) {
    const engine::Vector3 origin(engine::Random::Range(-10.0f, 110.0f), engine::Random::Range(0.0f, 4.0f), -10.0f);
    rays.emplace_back(origin, engine::Vector3(engine::Random::Range(-0.3f, 0.3f), 0, 1));
  }
  engine::RaycastHit hit;
  int hits = 0;
  for (auto _ : state) {
    for (const auto& [o, d] : rays) hits += engine::Physics::Raycast(o, d, hit, 100.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["hit_rate"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * 1000);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

}  // namespace
