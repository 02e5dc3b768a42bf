#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/Engine.h"
#include "task/ThreadPool.h"

namespace {

TEST(ThreadPoolIdleTest, WaitIdleReturnsOnceEveryQueuedJobAndTheWorkItQueuedHasRun) {
  std::atomic<int> done{0};
  for (int i = 0; i < 20; ++i)
    task::ThreadPool::Run([&done] {
      // A job that queues more work: the pool is idle only when that has run too.
      task::ThreadPool::Run([&done] { ++done; });
      ++done;
    });
  ASSERT_TRUE(task::ThreadPool::WaitIdle(std::chrono::minutes(1)));
  EXPECT_EQ(done.load(), 40);
  EXPECT_TRUE(task::ThreadPool::WaitIdle(std::chrono::milliseconds(0))) << "nothing left";
}

}  // namespace
