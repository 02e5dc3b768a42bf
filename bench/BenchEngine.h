#pragma once
// The engine set-up shared by the scene benchmarks: the bundled content as data path and a 60 fps
// player, done once per process.
#include "engine/Engine.h"

namespace orvane_bench {

inline void StartEngineOnce() {
  static const bool started = [] {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    engine::Player::SetFrameRate(60);
    return true;
  }();
  (void)started;
}

}  // namespace orvane_bench
