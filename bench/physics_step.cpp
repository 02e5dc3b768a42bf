// One fixed step with 200 active bodies falling and tumbling onto a floor, through the physics
// stand-in and, as the baseline, the same bodies in a bare Bullet world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int BodyCount = 200;
constexpr float Step = 0.02f;
constexpr int PushEvery = 30;  // steps between the pushes that keep every body awake and moving

engine::Vector3 StartOf(int i) {
  return engine::Vector3(static_cast<float>(i % 20) * 1.5f, 2.0f + static_cast<float>(i / 20) * 1.5f,
                         static_cast<float>(i % 7));
}

std::vector<engine::Ref<engine::Rigidbody>>& Bodies() {
  static std::vector<engine::Ref<engine::Rigidbody>> bodies;
  return bodies;
}

void BuildScene() {
  if (!Bodies().empty()) return;
  engine::Physics::set_simulationMode(engine::SimulationMode::Script);
  auto floor = engine::GameObject::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(200, 1, 200));
  for (int i = 0; i < BodyCount; ++i) {
    auto go = engine::GameObject::Create("B");
    go->transform()->set_position(StartOf(i));
    if (i % 2) go->AddComponent<engine::BoxCollider>();
    else go->AddComponent<engine::SphereCollider>();
    Bodies().push_back(go->AddComponent<engine::Rigidbody>());
  }
}

void BM_FixedStep200Bodies(benchmark::State& state) {
  BuildScene();
  int step = 0;
  for (auto _ : state) {
    if (step++ % PushEvery == 0) {
      state.PauseTiming();
      for (auto& rb : Bodies()) rb->AddForce(engine::Vector3(0, 8, 0), engine::ForceMode::VelocityChange);
      state.ResumeTiming();
    }
    engine::Physics::Simulate(Step);
  }
  state.SetItemsProcessed(state.iterations() * BodyCount);
}
BENCHMARK(BM_FixedStep200Bodies)->Unit(benchmark::kMicrosecond);

// The same floor and bodies in a Bullet world of the stand-in's make-up: unit boxes and spheres of
// mass 1, friction 0.6 between two of them, angular damping as a drag of 0.05 gives at this step.
struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape floorShape{btVector3(100, 0.5f, 100)};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  btSphereShape sphereShape{0.5f};
  btCollisionObject floor;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  BareWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    const btScalar friction = btSqrt(0.6f);  // Bullet multiplies the two frictions
    floor.setCollisionShape(&floorShape);
    floor.setFriction(friction);
    world.addCollisionObject(&floor);
    const btScalar angularDamping = 1.0f - btPow(1.0f / (1.0f + 0.05f * Step), 1.0f / Step);
    for (int i = 0; i < BodyCount; ++i) {
      btCollisionShape* shape = i % 2 ? static_cast<btCollisionShape*>(&boxShape) : &sphereShape;
      btVector3 inertia;
      shape->calculateLocalInertia(1, inertia);
      auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shape, inertia));
      const engine::Vector3 p = StartOf(i);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      body->setFriction(friction);
      body->setDamping(0, angularDamping);
      body->setSleepingThresholds(0.1f, 0.1f);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
  }
  ~BareWorld() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
    world.removeCollisionObject(&floor);
  }
};

void BM_BareBulletStep200Bodies(benchmark::State& state) {
  static BareWorld* bare = new BareWorld();  // kept to the end, as the stand-in's world is
  int step = 0;
  for (auto _ : state) {
    if (step++ % PushEvery == 0) {
      state.PauseTiming();
      for (auto& body : bare->bodies) {
        body->applyCentralImpulse(btVector3(0, 8, 0));
        body->activate();
      }
      state.ResumeTiming();
    }
    bare->world.stepSimulation(Step, 0, Step);
  }
  state.SetItemsProcessed(state.iterations() * BodyCount);
}
BENCHMARK(BM_BareBulletStep200Bodies)->Unit(benchmark::kMicrosecond);

ORVANE_BENCH_GOAL("BM_FixedStep200Bodies", "BM_BareBulletStep200Bodies", 1.3);

}  // namespace

ORVANE_BENCH_MAIN();
