#pragma once
// The engine set-up shared by the scene benchmarks: the bundled content as data path and a 60 fps
// player, done once per process.
#include "engine/Engine.h"

#include <chrono>

namespace orvane_bench {

inline void StartEngineOnce() {
  static const bool started = [] {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    engine::Player::SetFrameRate(60);
    return true;
  }();
  (void)started;
}

// Wall seconds a scene takes for a number of frames (its Frame() called that many times).
template <class Scene>
double FrameSeconds(Scene& scene, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) scene.Frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Wall seconds of a bare loop and of a scene over a benchmark's iterations, a round of frames each
// in turn, so that a change in the machine's load falls on both sides of their ratio; only the
// scene's rounds count in the benchmark's own time.
struct TurnSeconds {
  double bare = 0;
  double scene = 0;
};

template <class BenchmarkState, class Bare, class Scene>
TurnSeconds TakeTurns(BenchmarkState& state, Bare& bare, Scene& scene, int frames) {
  TurnSeconds seconds;
  for (auto _ : state) {
    state.PauseTiming();
    seconds.bare += FrameSeconds(bare, frames);
    state.ResumeTiming();
    seconds.scene += FrameSeconds(scene, frames);
  }
  return seconds;
}

}  // namespace orvane_bench
