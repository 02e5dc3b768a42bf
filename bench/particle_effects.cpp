// One update of the particle turbulence on 1,000 particles (it reads them all, moves one half and
// writes them all back), against a bare loop that reads the same particles, takes three PerlinNoise
// per particle and writes them back. Goal: at most 2x the bare loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "rendering/effects/ParticleTurbulence.h"

namespace {

using namespace engine;
using orvane::ParticleTurbulence;

constexpr int kParticles = 1000;

// A paused system holding 1,000 particles spread over a 10 m cube.
struct Cloud {
    Ref<GameObject> go = GameObject::Create("Cloud");
    Ref<ParticleSystem> ps;
    Ref<ParticleTurbulence> turbulence;

    Cloud() {
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        ps->emission().set_rateOverTime(0.0f);
        ps->main().set_maxParticles(kParticles);
        turbulence = go->AddComponent<ParticleTurbulence>();
        go->SetActive(true);
        std::vector<Particle> particles(kParticles);
        for (int i = 0; i < kParticles; ++i) {
            particles[i].set_position(Vector3(static_cast<float>(i % 10), static_cast<float>(i / 10 % 10),
                                              static_cast<float>(i / 100)) * 1.1f);
            particles[i].set_startLifetime(100.0f);
            particles[i].set_remainingLifetime(100.0f);
        }
        ps->SetParticles(particles);
        ps->Pause();
        turbulence->frameDelta = 1.0f / 80.0f;
    }
};

void BM_TurbulenceUpdate(benchmark::State& state) {
    Cloud cloud;
    for (auto _ : state) {
        cloud.turbulence->ApplyNoise();
        benchmark::ClobberMemory();
    }
}

void BM_BareNoiseLoop(benchmark::State& state) {
    Cloud cloud;
    std::vector<Particle> particles(kParticles);
    const float m = 1.0f / 80.0f;
    for (auto _ : state) {
        const int count = cloud.ps->GetParticles(particles);
        for (int i = 0; i < count; ++i) {
            Particle& p = particles[static_cast<size_t>(i)];
            const Vector3 n = p.position();
            const float fx = Mathf::PerlinNoise(n.z, n.y) * m;
            const float fy = Mathf::PerlinNoise(n.x, n.z) * m;
            const float fz = Mathf::PerlinNoise(n.y, n.x) * m;
            p.set_position(n + Vector3(fx, fy, fz));
        }
        cloud.ps->SetParticles(particles, count);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_TurbulenceUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNoiseLoop)->Unit(benchmark::kMicrosecond);

ORVANE_BENCH_GOAL("BM_TurbulenceUpdate", "BM_BareNoiseLoop", 2.0);
ORVANE_BENCH_MAIN();
