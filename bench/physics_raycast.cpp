// 1,000 raycasts against a scene of 500 colliders (boxes, spheres and capsules on a grid), through
// the physics stand-in and, as the baseline, the same rays cast by a bare rayTest on the same
// shapes in a bare Bullet world.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Casts the same seeded rays at two copies of one grid of colliders, one made of game objects and
// one of bare Bullet objects. PlaceOf and the choice of shape by i % 3 must agree in both copies,
// or the two timings measure different scenes. Each copy is built once, outside the timed loop,
// and kept for later calls. The hit rates reported by both sides show whether the scenes still
// match.
constexpr int ColliderCount = 500;
constexpr int RayCount = 1000;
constexpr float RayLength = 100.0f;

// Fills 25 columns along x, 10 rows along z and 2 layers along y, 4 m apart. For i = 277: x = 2 *
// 4 = 8, y = 1 * 4 = 4, z = (11 % 10) * 4 = 4.
engine::Vector3 PlaceOf(int i) {
  return engine::Vector3(static_cast<float>(i % 25) * 4.0f, static_cast<float>(i / 250) * 4.0f,
                         static_cast<float>((i / 25) % 10) * 4.0f);
}

void BuildScene() {
  // The benchmark library may call a benchmark function several times while it settles the
  // iteration count; the flag keeps a second set of colliders from piling up on the first.
  static bool built = false;
  if (built) return;
  built = true;
  for (int i = 0; i < ColliderCount; ++i) {
    auto go = engine::GameObject::Create("C");
    go->transform()->set_position(PlaceOf(i));
    switch (i % 3) {
      case 0: go->AddComponent<engine::BoxCollider>(); break;
      case 1: go->AddComponent<engine::SphereCollider>(); break;
      default: go->AddComponent<engine::CapsuleCollider>(); break;
    }
  }
}

std::vector<std::pair<engine::Vector3, engine::Vector3>> Rays() {
  // Reseeding here gives both benchmarks the same list of rays.
  engine::Random::InitState(7);
  std::vector<std::pair<engine::Vector3, engine::Vector3>> rays;
  for (int i = 0; i < RayCount; ++i) {
    // Rays start 10 m in front of the grid and run level towards +z, drifting sideways by at most
    // 0.3 m per metre.
    const engine::Vector3 origin(engine::Random::Range(-10.0f, 110.0f), engine::Random::Range(0.0f, 4.0f), -10.0f);
    rays.emplace_back(origin, engine::Vector3(engine::Random::Range(-0.3f, 0.3f), 0, 1));
  }
  return rays;
}

void BM_Raycast1000(benchmark::State& state) {
  BuildScene();
  const auto rays = Rays();
  engine::RaycastHit hit;
  int hits = 0;
  for (auto _ : state) {
    for (const auto& [o, d] : rays) hits += engine::Physics::Raycast(o, d, hit, RayLength) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * RayCount);
  // hits adds up over all iterations, hence the division by both counts: 6,000 hits in 10
  // iterations give 0.6.
  state.counters["hit_rate"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * RayCount);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

// The same colliders as static objects of a bare collision world: a unit box, a sphere of radius
// 0.5 and a capsule of radius 0.5 and height 2 along Y.
struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  // Members are built in this order and destroyed in reverse, so the world must stay below the
  // three parts it points to.
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
  btSphereShape sphere{0.5f};
  // Bullet's capsule height leaves out the round ends: 1 + 2 * 0.5 = 2 in total.
  btCapsuleShape capsule{0.5f, 1.0f};
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  BareWorld() {
    for (int i = 0; i < ColliderCount; ++i) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(i % 3 == 0 ? static_cast<btCollisionShape*>(&box)
                                           : i % 3 == 1 ? static_cast<btCollisionShape*>(&sphere) : &capsule);
      const engine::Vector3 p = PlaceOf(i);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      // Static objects skip each other, yet rays still reach them, as a ray callback's default
      // group is within this mask.
      world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      objects.push_back(std::move(object));
    }
  }
  ~BareWorld() {
    // The world keeps plain pointers, and objects, declared last, is freed before it, so each one
    // is taken out first.
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }
};

// A hit as the caller of a raycast gets it: point, normal and distance of the closest hit.
struct BareHit {
  const btCollisionObject* object = nullptr;
  btVector3 point, normal;
  float distance = 0;
};

void BM_BareBulletRaycast1000(benchmark::State& state) {
  static BareWorld* bare = new BareWorld();
  const auto rays = Rays();
  BareHit hit;
  int hits = 0;
  for (auto _ : state) {
    for (const auto& [o, d] : rays) {
      // The direction is up to about 1.04 long; at unit length the ray ends exactly RayLength
      // away, and a hit fraction of 0.25 means 25 m.
      const engine::Vector3 dir = d.normalized();
      const btVector3 from(o.x, o.y, o.z);
      const btVector3 to = from + btVector3(dir.x, dir.y, dir.z) * RayLength;
      // The callback remembers the closest fraction so far, so each ray needs a fresh one.
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      bare->world.rayTest(from, to, cb);
      if (cb.hasHit()) {
        hit = {cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld.normalized(),
               cb.m_closestHitFraction * RayLength};
        ++hits;
      }
    }
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations() * RayCount);
  state.counters["hit_rate"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * RayCount);
}
BENCHMARK(BM_BareBulletRaycast1000)->Unit(benchmark::kMicrosecond);

ORVANE_BENCH_GOAL("BM_Raycast1000", "BM_BareBulletRaycast1000", 1.5);

}  // namespace

ORVANE_BENCH_MAIN();
