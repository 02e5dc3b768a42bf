#pragma once
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

// Drives the engine: advances the virtual clock one fixed step per frame and runs the frame in the
// order docs/frame-order.md gives. Tests and the runner step frames explicitly.
class Player {
 public:
  // Points of the frame where the kits (tasks, tweens, physics, animation, input) hook in.
  enum class Phase {
    FrameStart,          // after the clock advanced: input devices latch their state
    EarlyUpdate,         // before the fixed steps
    FixedUpdateStart,    // in each fixed step, before FixedUpdate
    Physics,             // in each fixed step, after FixedUpdate: the physics step and its callbacks
    FixedUpdateEnd,      // in each fixed step, after the fixed-step coroutines
    PreUpdate,           // before Start and Update
    Update,              // after Update and its coroutines: task continuations of the update timing
    LastUpdate,
    Animation,           // the animator update
    PreLateUpdate,       // before LateUpdate
    PostLateUpdate,      // after LateUpdate
    LastPostLateUpdate,
    Render,              // cameras render, after every post-late-update hook
    EndOfFrame,          // after the end-of-frame coroutines, before deferred destroys
    FrameEnd,            // after deferred destroys
    Count
  };

  static void SetFrameRate(double framesPerSecond);
  static void SetFrameStep(double seconds);
  static double frameStep();

  // Runs one frame, or n frames.
  static void Step();
  static void Step(int frames);
  // Runs frames until the condition holds (checked before each frame); false if maxFrames ran out.
  static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

  // Adds a callback at a point of every frame (in each fixed step for the fixed phases); returns an id.
  static int AddHook(Phase phase, std::function<void()> fn);
  static void RemoveHook(int id);

  // True while a frame runs.
  static bool insideFrame();
  // Exceptions that escaped callbacks and were logged.
  static int64_t exceptionsCaught();
  // Runs fn, logging an exception that escapes it, as the loop does for every callback.
  static void Guard(const std::function<void()>& fn);
  static void ReportException(std::exception_ptr e, const class Object* context = nullptr);

  // Ends the run: OnApplicationQuit on every behaviour, then every object is destroyed.
  static void Shutdown();
};

}  // namespace engine
