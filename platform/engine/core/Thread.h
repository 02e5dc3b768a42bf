#pragma once
#include <cstdint>

#include "engine/core/Time.h"

namespace engine {

// The class library's thread waits on the virtual clock: the main thread never blocks; a sleep or a
// spin moves real time since start-up on instead, as the wait would have.
class Thread {
 public:
  // The real time one spin iteration takes.
  static constexpr double SpinIterationSeconds = 1e-6;

  // Nothing for 0 or less.
  static void Sleep(int32_t milliseconds) {
    if (milliseconds > 0) Time::state().realtime += milliseconds / 1000.0;
  }
  static void SpinWait(int32_t iterations) {
    if (iterations > 0) Time::state().realtime += iterations * SpinIterationSeconds;
  }
};

}  // namespace engine
