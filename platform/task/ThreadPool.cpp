/*
 * Runs queued jobs on detached workers that start with the pool's first use. Run appends a job and
 * wakes one worker, which takes the oldest and runs it outside the lock. WaitIdle reads the queue
 * and the running count under that same mutex.
 */
#include "task/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace task {

namespace {

struct Pool {
  std::mutex mutex;
  std::condition_variable ready;
  std::condition_variable idle;
  std::deque<std::function<void()>> jobs;
  int workers = 0;
  int running = 0;

  void Start() {
    // hardware_concurrency may return 0 when unknown, which gives 2 workers; 16 gives 4.
    workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
    for (int i = 0; i < workers; ++i) std::thread([this] { Work(); }).detach();
  }
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        ready.wait(lock, [this] { return !jobs.empty(); });
        job = std::move(jobs.front());
        jobs.pop_front();
        // Counted under the lock that covers the pop, so WaitIdle cannot miss a job between queue
        // and execution.
        ++running;
      }
      job();  // jobs catch their own errors
      // Releases the job's captures while it still counts as running.
      job = nullptr;
      {
        std::lock_guard lock(mutex);
        --running;
      }
      idle.notify_all();
    }
  }
};

Pool& pool() {
  // Never destroyed: the workers are detached and outlive static destruction.
  static Pool* p = [] {
    auto* q = new Pool();
    q->Start();
    return q;
  }();
  return *p;
}

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
  auto& p = pool();
  {
    std::lock_guard lock(p.mutex);
    p.jobs.push_back(std::move(work));
  }
  p.ready.notify_one();
}

int ThreadPool::WorkerCount() { return pool().workers; }

bool ThreadPool::WaitIdle(std::chrono::milliseconds limit) {
  auto& p = pool();
  std::unique_lock lock(p.mutex);
  return p.idle.wait_for(lock, limit, [&p] { return p.jobs.empty() && p.running == 0; });
}

}  // namespace task
