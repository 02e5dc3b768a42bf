/*
 * Keeps one queue of steps for the whole process and empties it from a player loop hook.
 */
#include "localization/AsyncOperationHandle.h"

#include <deque>

#include "engine/core/Player.h"

namespace localization {

namespace {
std::deque<std::function<void()>>& queue() {
  static std::deque<std::function<void()>> q;
  return q;
}
}  // namespace

void OperationQueue::Enqueue(std::function<void()> step) {
  // The hook is added once, on the first step queued.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::Player::AddHook(engine::Player::Phase::EarlyUpdate, [] { Drain(); });
  }
  queue().push_back(std::move(step));
}

void OperationQueue::Drain() {
  // Steps queued while draining wait for the next frame.
  std::deque<std::function<void()>> steps;
  // Swapping also keeps the loop valid when a step enqueues another.
  steps.swap(queue());
  for (auto& s : steps) engine::Player::Guard(s);
}

}  // namespace localization
