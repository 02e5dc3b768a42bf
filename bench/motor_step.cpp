// 100 characters walking on flat ground: the fixed steps of their driver, ground probe, motor and
// post-physics carrier loop, against the same 100 capsule bodies stepped by the physics world alone.
// A frame of 0.2 s holds ten fixed steps of 0.02 s, so the frame update (input reading, turning)
// weighs little. Goal: ratio (characters / bodies alone, per fixed step) of at most 3.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "motor/FootingProbe.h"
#include "motor/MoverCore.h"
#include "motor/RigidMoverBody.h"

namespace {

using namespace engine;

constexpr int kCount = 100;
constexpr int kStepsPerFrame = 10;
constexpr int kTurnFrames = 20;  // walk one way for 4 s, then back, so everyone stays on the floor
constexpr int kRoundFrames = 10;

struct Scene {
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Rigidbody>> bodies;
    inputsys::Keyboard* keys = nullptr;
    int frame = 0;

    Scene() {
        Player::SetFrameStep(0.02 * kStepsPerFrame);
        Time::set_fixedDeltaTime(0.02f);
        auto floor = GameObject::Create("Floor");
        floor->transform()->set_position(Vector3(0, -0.5f, 0));
        floor->AddComponent<BoxCollider>()->set_size(Vector3(400, 1, 400));
        objects.push_back(floor);
    }
    ~Scene() {
        for (auto& o : objects) Object::DestroyImmediate(o.get());
        Player::Step();
    }
    Ref<GameObject> Capsule(int i) {
        auto go = GameObject::Create("C");
        go->transform()->set_position(Vector3(static_cast<float>(i % 10) * 3.0f - 15, 0, static_cast<float>(i / 10) * 3.0f - 15));
        auto capsule = go->AddComponent<CapsuleCollider>();
        capsule->set_center(Vector3(0, 1, 0));
        objects.push_back(go);
        return go;
    }
    bool TurnNow() { return frame++ % kTurnFrames == 0; }
    void SetActive(bool active) {
        for (auto& o : objects) o->SetActive(active);
    }
    bool Forward() const { return (frame / kTurnFrames) % 2 == 0; }
};

// The same capsules as plain bodies, walked by setting their velocity.
struct BodiesAlone : Scene {
    BodiesAlone() {
        for (int i = 0; i < kCount; ++i) {
            auto go = Capsule(i);
            auto material = Object::New<PhysicMaterial>("Frictionless");
            material->set_dynamicFriction(0);
            material->set_staticFriction(0);
            material->set_frictionCombine(PhysicMaterialCombine::Multiply);
            go->GetComponent<CapsuleCollider>()->set_sharedMaterial(material);
            auto rb = go->AddComponent<Rigidbody>();
            rb->set_useGravity(false);
            rb->set_freezeRotation(true);
            bodies.push_back(rb);
        }
        Player::Step(2);
    }
    void Frame() {
        if (TurnNow())
            for (auto& rb : bodies) rb->set_velocity(Vector3(Forward() ? 5.0f : -5.0f, 0, 0));
        Player::Step();
    }
};

// Characters: capsule, body, ground probe, motor with its carrier loop, and the driver reading keys.
struct Characters : Scene {
    std::vector<Ref<orvane::MoverCore>> drivers;
    Characters() {
        inputsys::InputSystem::Reset();
        Input::GetKey(KeyCode::A);
        keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        for (int i = 0; i < kCount; ++i) {
            auto go = Capsule(i);
            go->AddComponent<Rigidbody>();
            go->AddComponent<orvane::FootingProbe>();
            go->AddComponent<orvane::RigidMoverBody>()->SetFollowCarriers(true);
            drivers.push_back(go->AddComponent<orvane::MoverCore>());
        }
        Player::Step(2);
    }
    // The share of the characters standing on the floor (all of them, while they walk on it).
    double GroundedShare() const {
        int grounded = 0;
        for (const auto& d : drivers) grounded += d->IsGrounded() ? 1 : 0;
        return static_cast<double>(grounded) / kCount;
    }
    void Frame() {
        if (TurnNow()) {
            (*keys)[Forward() ? inputsys::Key::A : inputsys::Key::D].Release();
            (*keys)[Forward() ? inputsys::Key::D : inputsys::Key::A].Press();
        }
        Player::Step();
    }
};

void BM_BodiesAlone(benchmark::State& state) {
    BodiesAlone scene;
    for (auto _ : state) scene.Frame();
    state.SetItemsProcessed(state.iterations() * kCount * kStepsPerFrame);
}
BENCHMARK(BM_BodiesAlone)->Unit(benchmark::kMicrosecond);

// Both scenes take turns, a few frames each, so that a change in the machine's load falls on both
// sides of the ratio; only the characters' turns count in the benchmark's own time.
void BM_MotorStep(benchmark::State& state) {
    BodiesAlone bodies;
    Characters characters;
    double bodiesTime = 0;
    double charactersTime = 0;
    for (auto _ : state) {
        state.PauseTiming();
        characters.SetActive(false);
        bodies.SetActive(true);
        bodiesTime += orvane_bench::FrameSeconds(bodies, kRoundFrames);
        bodies.SetActive(false);
        characters.SetActive(true);
        state.ResumeTiming();
        charactersTime += orvane_bench::FrameSeconds(characters, kRoundFrames);
    }
    const double steps = static_cast<double>(state.iterations()) * kRoundFrames * kStepsPerFrame;
    state.SetItemsProcessed(static_cast<int64_t>(steps) * kCount);
    state.counters["per_character_step"] = charactersTime / (steps * kCount);
    state.counters["ratio"] = charactersTime / bodiesTime;
    state.counters["goal"] = 3;
    state.counters["grounded"] = characters.GroundedShare();
}
BENCHMARK(BM_MotorStep)->Unit(benchmark::kMillisecond);

}  // namespace
