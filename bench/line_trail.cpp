// One frame of a smoothed 200-point physics line trail (forces with noise, integration, ageing, the
// control points and the adaptively subdivided Bezier path handed to the line), against a bare loop
// that integrates the same points with the same noise and evaluates as many points of the same
// Bezier segments into a reserved vector. Goal: at most 3x the bare loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Renderer.h"
#include "rendering/effects/PhysicsLineTrail.h"

namespace {

using namespace engine;
using orvane::PhysicsLineTrail;

constexpr int kPoints = 200;

// Points along a rising spiral, half a metre apart, that never expire and get no new neighbours.
std::vector<Vector3> Spiral() {
    std::vector<Vector3> points;
    for (int i = 0; i < kPoints; ++i) {
        const float a = static_cast<float>(i) * 0.25f;
        points.emplace_back(std::cos(a) * 2.0f, static_cast<float>(i) * 0.05f, std::sin(a) * 2.0f);
    }
    return points;
}

struct TrailScene {
    Ref<GameObject> go = GameObject::Create("Trail");
    Ref<LineRenderer> line = go->AddComponent<LineRenderer>();
    Ref<PhysicsLineTrail> trail = go->AddComponent<PhysicsLineTrail>();

    TrailScene() {
        Player::SetFrameRate(60);
        trail->smooth = true;
        Player::Step();  // started, with a frame time
        trail->emitTime = 1e9f;
        trail->positions = Spiral();
        trail->lifetimes.assign(kPoints, 1e9f);
        trail->velocities.assign(kPoints, Vector3::zero());
    }
    ~TrailScene() { Object::DestroyImmediate(go.get()); }
};

void BM_LineTrailStep(benchmark::State& state) {
    TrailScene scene;
    for (auto _ : state) {
        scene.trail->Step();
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = static_cast<double>(scene.line->positionCount());
}

void BM_BareTrailLoop(benchmark::State& state) {
    TrailScene scene;
    scene.trail->Step();
    const int drawn = scene.line->positionCount();
    const int perSegment = drawn / (kPoints - 1) + 1;
    std::vector<Vector3> positions = Spiral();
    std::vector<Vector3> velocities(kPoints, Vector3::zero());
    std::vector<Vector3> control;
    std::vector<Vector3> out;
    control.reserve(3 * kPoints);
    out.reserve(static_cast<size_t>(perSegment * kPoints));
    const float dt = Time::deltaTime();
    const float k = 2.0f * dt * 0.1f / 10.0f;
    for (auto _ : state) {
        const float t = Time::time() * 0.5f;
        for (int i = 0; i < kPoints; ++i) {
            const Vector3 p = positions[static_cast<size_t>(i)] - Vector3(t, t, t);
            Vector3& v = velocities[static_cast<size_t>(i)];
            v += Vector3((Mathf::PerlinNoise(p.z, p.y) * 2 - 1) * k, (Mathf::PerlinNoise(p.x, p.z) * 2 - 1) * k,
                         (Mathf::PerlinNoise(p.y, p.x) * 2 - 1) * k) + Vector3(0, -0.01f * dt, 0);
            v -= v * 0.01f * dt;
            positions[static_cast<size_t>(i)] += v * dt;
        }
        control.clear();
        control.push_back(positions[0]);
        control.push_back(positions[0] + (positions[1] - positions[0]) * 0.5f);
        for (int j = 1; j < kPoints - 1; ++j) {
            const Vector3& a = positions[static_cast<size_t>(j - 1)];
            const Vector3& b = positions[static_cast<size_t>(j)];
            const Vector3& c = positions[static_cast<size_t>(j + 1)];
            const Vector3 tangent = (c - a).normalized();
            control.push_back(b - tangent * 0.5f * Vector3::Distance(b, a));
            control.push_back(b);
            control.push_back(b + tangent * 0.5f * Vector3::Distance(c, b));
        }
        control.push_back(positions[kPoints - 1] - (positions[kPoints - 1] - positions[kPoints - 2]) * 0.5f);
        control.push_back(positions[kPoints - 1]);
        out.clear();
        for (int s = 0; s < kPoints - 1; ++s)
            for (int i = 0; i < perSegment; ++i)
                out.push_back(PhysicsLineTrail::CubicBezier(static_cast<float>(i) / static_cast<float>(perSegment),
                                                            control[3 * s], control[3 * s + 1], control[3 * s + 2],
                                                            control[3 * s + 3]));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_LineTrailStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTrailLoop)->Unit(benchmark::kMicrosecond);

ORVANE_BENCH_GOAL("BM_LineTrailStep", "BM_BareTrailLoop", 3.0);
ORVANE_BENCH_MAIN();
