#pragma once
// Waits on work that other threads finish in real time, each with a wall-clock bound: past it the
// test fails with what it waited for, instead of hanging until the test runner's time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Player.h"
#include "task/ThreadPool.h"

namespace support {

inline constexpr std::chrono::seconds kWorkerBound{30};

// Steps frames until done() holds (a worker's file work, say, continuing on the main thread); false,
// with a failure naming `what`, when it does not within the bound.
inline bool StepUntilDone(const std::function<bool()>& done, const std::string& what,
                          std::chrono::seconds bound = kWorkerBound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << what << " did not end within " << bound.count() << " s";
      return false;
    }
    engine::Player::Step();
  }
  return true;
}

// Steps frames until done() holds, letting the worker pool go idle before each frame so that file
// work continues at the first frame it can; the frames it took, or -1 with a failure naming `what`
// when done() does not hold within maxFrames (or the workers do not go idle within the bound).
inline int FramesUntilDone(const std::function<bool()>& done, int maxFrames, const std::string& what) {
  for (int frames = 0; frames <= maxFrames; ++frames) {
    if (done()) return frames;
    if (frames == maxFrames) break;
    if (!task::ThreadPool::WaitIdle(std::chrono::duration_cast<std::chrono::milliseconds>(kWorkerBound))) {
      ADD_FAILURE() << "the workers did not go idle while waiting for " << what;
      return -1;
    }
    engine::Player::Step();
  }
  ADD_FAILURE() << what << " did not happen within " << maxFrames << " frames";
  return -1;
}

// Runs each function on a thread of its own and waits for all; false, with a failure naming `what`,
// when one has not ended within the bound (it is left to run on, detached).
inline bool RunOnWorkers(const std::vector<std::function<void()>>& work, const std::string& what,
                         std::chrono::seconds bound = kWorkerBound) {
  std::vector<std::thread> threads;
  std::vector<std::future<void>> ends;
  for (const auto& fn : work) {
    auto end = std::make_shared<std::promise<void>>();
    ends.push_back(end->get_future());
    threads.emplace_back([fn, end] {
      fn();
      end->set_value();
    });
  }
  const auto deadline = std::chrono::steady_clock::now() + bound;
  bool all = true;
  for (size_t i = 0; i < threads.size(); ++i) {
    if (ends[i].wait_until(deadline) == std::future_status::ready) {
      threads[i].join();
    } else {
      threads[i].detach();
      all = false;
    }
  }
  if (!all) ADD_FAILURE() << what << " did not end within " << bound.count() << " s";
  return all;
}

}  // namespace support
