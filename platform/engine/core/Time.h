/*
 * Keeps one process-wide clock state and serves it through static getters, narrowing doubles to
 * float except in the AsDouble forms. While inFixedStep is set, time and deltaTime answer from the
 * fixed clock, so the same calling code works in either phase. Writers reach the state directly
 * through state() and must keep that flag matched to the phase they run.
 */
#pragma once
#include <cstdint>

namespace engine {

// The clock's state; written by the player loop (and real time by the thread waits, Thread.h).
struct TimeState {
  // Kept in double so a long run still adds small steps precisely; the float getters narrow only
  // on reading.
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double fixedTime = 0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  double realtime = 0;
  double levelLoadTime = 0;
  float timeScale = 1.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

// The virtual clock. engine::Player advances it by a fixed step per frame; nothing reads the wall clock.
class Time {
 public:
  static float time() { return static_cast<float>(s_.inFixedStep ? s_.fixedTime : s_.time); }
  static double timeAsDouble() { return s_.inFixedStep ? s_.fixedTime : s_.time; }
  static float deltaTime() { return static_cast<float>(s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double unscaledTimeAsDouble() { return s_.unscaledTime; }
  // A fixed step reports its own length here too, 0.02 by default, the same value deltaTime gives
  // there.
  static float unscaledDeltaTime() {
    return static_cast<float>(s_.inFixedStep ? s_.fixedDeltaTime : s_.unscaledDeltaTime);
  }
  static float fixedTime() { return static_cast<float>(s_.fixedTime); }
  static double fixedTimeAsDouble() { return s_.fixedTime; }
  static float fixedDeltaTime() { return static_cast<float>(s_.fixedDeltaTime); }
  static void set_fixedDeltaTime(float v);
  static float fixedUnscaledDeltaTime() { return static_cast<float>(s_.fixedDeltaTime); }
  static float timeScale() { return s_.timeScale; }
  static void set_timeScale(float v);
  static float maximumDeltaTime() { return static_cast<float>(s_.maximumDeltaTime); }
  static void set_maximumDeltaTime(float v) { s_.maximumDeltaTime = v; }
  static int frameCount() { return static_cast<int>(s_.frameCount); }
  static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
  static double realtimeSinceStartupAsDouble() { return s_.realtime; }
  // Uses the frame clock even within a fixed step: time 12.5 with levelLoadTime 10 gives 2.5.
  static float timeSinceLevelLoad() { return static_cast<float>(s_.time - s_.levelLoadTime); }
  static bool inFixedTimeStep() { return s_.inFixedStep; }
  static float smoothDeltaTime() { return deltaTime(); }
  static float captureFramerate() { return 0.0f; }

  using State = TimeState;
  static State& state() { return s_; }

 private:
  static inline State s_{};
};

}  // namespace engine
