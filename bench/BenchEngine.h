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

}  // namespace orvane_bench
