#pragma once
#include <cstdint>

namespace task {

// The points of the frame where task continuations run, numbered as the task kit numbers them.
// docs/frame-order.md lists the player phase each one runs in.
enum class PlayerLoopTiming : int32_t {
  Initialization = 0,
  LastInitialization = 1,
  EarlyUpdate = 2,
  LastEarlyUpdate = 3,
  FixedUpdate = 4,
  LastFixedUpdate = 5,
  PreUpdate = 6,
  LastPreUpdate = 7,
  Update = 8,
  LastUpdate = 9,
  PreLateUpdate = 10,
  LastPreLateUpdate = 11,
  PostLateUpdate = 12,
  LastPostLateUpdate = 13,
  TimeUpdate = 14,
  LastTimeUpdate = 15,
};

inline constexpr int kPlayerLoopTimingCount = 16;

}  // namespace task
