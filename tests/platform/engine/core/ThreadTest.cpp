/*
 * Checks that thread waits advance the engine's real-time clock by computed amounts while scaled
 * and unscaled game time stand still until the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Thread.h"
#include "engine/core/Time.h"

namespace thread_test {

using engine::Thread;
using engine::Time;

TEST(ThreadWaits, SleepsAndSpinsMoveRealTimeAloneAndNegativeWaitsNothing) {
  engine::Player::SetFrameRate(60);
  engine::Player::Step();
  const double real = Time::realtimeSinceStartupAsDouble();
  const float scaled = Time::time(), unscaled = Time::unscaledTime();
  Thread::Sleep(25);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble() - real, 0.025);
  Thread::SpinWait(1000);
  // 25 ms of sleep plus 1000 spins, counted as 1 ms, make 0.026 s.
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - real, 0.026, 1e-12);
  Thread::Sleep(0);
  Thread::Sleep(-5);
  Thread::SpinWait(-1);
  // Zero and negative waits add nothing; they do not turn the clock back.
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - real, 0.026, 1e-12);
  EXPECT_EQ(Time::time(), scaled);
  EXPECT_EQ(Time::unscaledTime(), unscaled);
  engine::Player::Step();
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - real, 0.026 + 1.0 / 60, 1e-9) << "frames add on top";
}

}  // namespace thread_test
