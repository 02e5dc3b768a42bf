#pragma once
#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "task/PlayerLoopHelper.h"
#include "task/Task.h"

namespace task {

// A few worker threads for work the game puts off the main thread (file reads and writes, commits).
class ThreadPool {
 public:
  static void Run(std::function<void()> work);
  static int WorkerCount();
  // Blocks until no work is queued or running, or the time limit has passed; true when idle. What
  // the finished work handed to the main thread runs at the player loop's next timings. The runner
  // waits so before each frame, so that file work takes the same frames on every machine.
  static bool WaitIdle(std::chrono::milliseconds limit);
};

// co_await SwitchToMainThread(): continues on the main thread at the timing (at once when already there).
struct SwitchToMainThreadAwaitable {
  PlayerLoopTiming timing = PlayerLoopTiming::Update;
  bool await_ready() const noexcept { return PlayerLoopHelper::IsMainThread(); }
  void await_suspend(std::coroutine_handle<> h) const {
    PlayerLoopHelper::PostToMainThread(timing, [h] { h.resume(); });
  }
  void await_resume() const noexcept {}
};
inline SwitchToMainThreadAwaitable SwitchToMainThread(PlayerLoopTiming timing = PlayerLoopTiming::Update) {
  PlayerLoopHelper::Initialize();
  return {timing};
}

// co_await SwitchToThreadPool(): continues on a worker thread.
struct SwitchToThreadPoolAwaitable {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    ThreadPool::Run([h] { h.resume(); });
  }
  void await_resume() const noexcept {}
};
inline SwitchToThreadPoolAwaitable SwitchToThreadPool() {
  PlayerLoopHelper::Initialize();
  return {};
}

// Runs fn on a worker; the task ends on the main thread, at the timing, with fn's result or error.
template <class F, class R = std::invoke_result_t<F>>
Task<R> RunOnThreadPool(F fn, PlayerLoopTiming timing = PlayerLoopTiming::Update) {
  PlayerLoopHelper::Initialize();
  auto s = std::make_shared<detail::State<R>>();
  ThreadPool::Run([s, timing, fn = std::move(fn)]() mutable {
    std::function<void()> finish;
    try {
      if constexpr (std::is_void_v<R>) {
        fn();
        finish = [s] { s->SetResult(); };
      } else {
        finish = [s, v = std::make_shared<R>(fn())] { s->SetResult(std::move(*v)); };
      }
    } catch (...) {
      finish = [s, e = std::current_exception()] { s->Fail(e); };
    }
    PlayerLoopHelper::PostToMainThread(timing, std::move(finish));
  });
  return Task<R>(s);
}

}  // namespace task
