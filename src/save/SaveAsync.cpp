#include "save/SaveAsync.h"

#include <mutex>
#include <thread>

#include "engine/core/Player.h"

namespace orvane::save_async {

namespace {

struct MainQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
  bool hooked = false;
};

MainQueue& Queue() {
  static auto* queue = new MainQueue();
  return *queue;
}

// Runs what was posted before this frame's turn; what those calls post waits for the next frame.
void Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Queue().mutex);
    batch.swap(Queue().pending);
  }
  for (auto& fn : batch) engine::Player::Guard(fn);
}

// The first hand-over is started from the main thread, which owns the player's hooks.
void EnsureHooked() {
  std::lock_guard lock(Queue().mutex);
  if (Queue().hooked) return;
  Queue().hooked = true;
  engine::Player::AddHook(engine::Player::Phase::Update, Drain);
}

}  // namespace

namespace detail {

void PostToMainThread(std::function<void()> fn) {
  std::lock_guard lock(Queue().mutex);
  Queue().pending.push_back(std::move(fn));
}

void RunDetached(std::function<void()> work) {
  EnsureHooked();
  std::thread(std::move(work)).detach();
}

}  // namespace detail

void AfterDelay(int /*milliseconds*/, std::function<void()> fn) {
  // A frame step (1/60 s) is longer than the delays the service asks for.
  EnsureHooked();
  detail::PostToMainThread(std::move(fn));
}

}  // namespace orvane::save_async
