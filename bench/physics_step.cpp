// One fixed step with 200 active bodies falling and tumbling onto a floor.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

std::vector<engine::Ref<engine::Rigidbody>>& Bodies() {
  static std::vector<engine::Ref<engine::Rigidbody>> bodies;
  return bodies;
}

void BuildScene() {
  if (!Bodies().empty()) return;
  engine::Physics::set_simulationMode(engine::SimulationMode::Script);
  auto floor = engine::GameObject::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(200, 1, 200));
  for (int i = 0; i < 200; ++i) {
    auto go = engine::GameObject::Create("B");
    go->transform()->set_position(engine::Vector3(static_cast<float>(i % 20) * 1.5f, 2.0f + static_cast<float>(i / 20) * 1.5f,
                                                  static_cast<float>(i % 7)));
    if (i % 2) go->AddComponent<engine::BoxCollider>();
    else go->AddComponent<engine::SphereCollider>();
    Bodies().push_back(go->AddComponent<engine::Rigidbody>());
  }
}

void BM_FixedStep200Bodies(benchmark::State& state) {
  BuildScene();
  int step = 0;
  for (auto _ : state) {
    // Keep every body awake and moving: a fresh push now and then.
    if (step++ % 30 == 0) {
      state.PauseTiming();
      for (auto& rb : Bodies()) rb->AddForce(engine::Vector3(0, 8, 0), engine::ForceMode::VelocityChange);
      state.ResumeTiming();
    }
    engine::Physics::Simulate(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FixedStep200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
