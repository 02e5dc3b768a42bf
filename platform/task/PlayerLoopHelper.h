#pragma once
#include <functional>
#include <memory>
#include <thread>

#include "task/PlayerLoopTiming.h"

namespace task {

// A callback run once per frame at its timing until MoveNext returns false.
class IPlayerLoopItem {
 public:
  virtual ~IPlayerLoopItem() = default;
  virtual bool MoveNext() = 0;
};

// Runs continuations and per-frame items at the player-loop timings. Hooks into engine::Player on
// first use. Everything here is main-thread only except PostToMainThread.
class PlayerLoopHelper {
 public:
  // Runs fn once, at the next run of the timing (never inside the run that is going on).
  static void AddContinuation(PlayerLoopTiming timing, std::function<void()> fn);
  // Runs fn at every run of the timing, starting with the next one, until it returns false.
  static void AddAction(PlayerLoopTiming timing, std::function<bool()> fn);
  static void AddAction(PlayerLoopTiming timing, std::shared_ptr<IPlayerLoopItem> item);
  // Thread-safe: queues fn to run on the main thread at the timing's next run.
  static void PostToMainThread(PlayerLoopTiming timing, std::function<void()> fn);

  static bool IsMainThread();
  static std::thread::id MainThreadId();
  // Items and continuations waiting at a timing (for tests).
  static size_t PendingCount(PlayerLoopTiming timing);
  // Drops every item, continuation and posted call of every timing (between tests: what a test
  // left waiting would run on into the next).
  static void ResetForTests();

  // Binds the kit to the player loop (done on first use; call it early to fix the main thread).
  static void Initialize();

  // Called whenever a timing runs (the destroy-token watch hooks in here).
  static void SetPreRunCallback(std::function<void()> fn);
};

}  // namespace task
