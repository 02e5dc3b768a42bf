// Waits at their timings, under the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "task/TaskKit.h"

using engine::Player;
using engine::Time;
using task::PlayerLoopTiming;
using task::Task;
using task::TaskStatus;

namespace {

std::vector<std::string> journal;

struct Marker : engine::MonoBehaviour {
  void Update() override { journal.push_back("Update"); }
  void LateUpdate() override { journal.push_back("LateUpdate"); }
};

Task<void> Resume(PlayerLoopTiming timing, std::string name) {
  co_await task::Yield(timing);
  journal.push_back(name);
}

TEST(TaskTiming, YieldResumesAtItsPhaseOfTheFrame) {
  journal.clear();
  engine::GameObject::Create("M")->AddComponent<Marker>();
  Resume(PlayerLoopTiming::LastPostLateUpdate, "LastPostLateUpdate").Forget();
  Resume(PlayerLoopTiming::PostLateUpdate, "PostLateUpdate").Forget();
  Resume(PlayerLoopTiming::PreLateUpdate, "PreLateUpdate").Forget();
  Resume(PlayerLoopTiming::LastUpdate, "LastUpdate").Forget();
  Resume(PlayerLoopTiming::Update, "UpdateTiming").Forget();
  Resume(PlayerLoopTiming::PreUpdate, "PreUpdate").Forget();
  Resume(PlayerLoopTiming::EarlyUpdate, "EarlyUpdate").Forget();
  Resume(PlayerLoopTiming::Initialization, "Initialization").Forget();
  Resume(PlayerLoopTiming::TimeUpdate, "TimeUpdate").Forget();
  Player::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"TimeUpdate", "Initialization", "EarlyUpdate", "PreUpdate", "Update",
                                               "UpdateTiming", "LastUpdate", "PreLateUpdate", "LateUpdate",
                                               "PostLateUpdate", "LastPostLateUpdate"}));
}

TEST(TaskTiming, FixedUpdateTimingRunsInEachFixedStep) {
  Time::set_fixedDeltaTime(1.0f / 120.0f);  // two fixed steps per frame
  int steps = 0;
  task::PlayerLoopHelper::AddAction(PlayerLoopTiming::FixedUpdate, [&] {
    EXPECT_TRUE(Time::inFixedTimeStep());
    return ++steps < 4;
  });
  Player::Step(3);
  EXPECT_EQ(steps, 4);
}

Task<int> DelayThenFrame(int ms, bool unscaled) {
  co_await task::Delay(ms, unscaled);
  co_return Time::frameCount();
}

TEST(TaskTiming, Delay100MsAt60FpsEndsOnTheSixthFrame) {
  Player::SetFrameRate(60);
  auto t = DelayThenFrame(100, false);
  Player::Step(5);
  EXPECT_EQ(t.Status(), TaskStatus::Pending);
  Player::Step();
  ASSERT_EQ(t.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(t.GetResult(), 6);
}

TEST(TaskTiming, DelayStartedInsideAFrameSkipsThatFrame) {
  Player::SetFrameRate(60);
  Task<int> t;
  task::PlayerLoopHelper::AddContinuation(PlayerLoopTiming::PreUpdate, [&] { t = DelayThenFrame(100, false); });
  Player::Step(7);
  EXPECT_EQ(t.GetResult(), 7);  // started in frame 1: frames 2..7 count
}

TEST(TaskTiming, ScaledDelayStretchesWithTheTimeScaleUnscaledDoesNot) {
  Player::SetFrameRate(60);
  Time::set_timeScale(0.5f);
  auto scaled = DelayThenFrame(100, false);
  auto unscaled = DelayThenFrame(100, true);
  auto real = task::Delay(100, task::DelayType::Realtime);
  Player::Step(6);
  EXPECT_EQ(unscaled.GetResult(), 6);
  EXPECT_EQ(real.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(scaled.Status(), TaskStatus::Pending);
  Player::Step(6);
  EXPECT_EQ(scaled.GetResult(), 12);
  Time::set_timeScale(0.0f);
  auto paused = task::Delay(std::chrono::milliseconds(10));
  Player::Step(100);
  EXPECT_EQ(paused.Status(), TaskStatus::Pending);
}

TEST(TaskTiming, FrameWaitsCountFrames) {
  auto frameOf = [](Task<void> t) -> Task<int> {
    co_await t;
    co_return Time::frameCount();
  };
  auto d3 = frameOf(task::DelayFrame(3));
  auto d0 = frameOf(task::DelayFrame(0));
  auto next = frameOf(task::NextFrame());
  auto yield = frameOf(task::Yield());
  Player::Step(3);
  EXPECT_EQ(d3.GetResult(), 3);
  EXPECT_EQ(d0.GetResult(), 1);
  EXPECT_EQ(next.GetResult(), 1);
  EXPECT_EQ(yield.GetResult(), 1);
  EXPECT_THROW(task::DelayFrame(-1), std::invalid_argument);
}

TEST(TaskTiming, WaitUntilAndWhileCheckFromTheNextRun) {
  int n = 0;
  task::PlayerLoopHelper::AddAction(PlayerLoopTiming::PreUpdate, [&] { return ++n < 100; });
  auto until = task::WaitUntil([&] { return n >= 3; });
  auto whileTask = task::WaitWhile([&] { return n < 5; });
  auto done = task::WaitUntil([] { return true; });
  EXPECT_EQ(done.Status(), TaskStatus::Pending);  // never checked inside the call
  Player::Step(3);
  EXPECT_EQ(until.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(whileTask.Status(), TaskStatus::Pending);
  Player::Step(2);
  EXPECT_EQ(whileTask.Status(), TaskStatus::Succeeded);

  auto throws = task::WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
  Player::Step();
  EXPECT_EQ(throws.Status(), TaskStatus::Faulted);
  EXPECT_THROW(throws.GetResult(), std::runtime_error);
}

// Parameters, not captures: the coroutine outlives the hook's call.
Task<void> FramesUntilDone(std::vector<int>& waited, int startFrame) {
  co_await task::WaitUntil([] { return true; });
  waited.push_back(Time::frameCount() - startFrame);
}

// The loop is hooked from the start: its first use behaves as every later one.
TEST(TaskTiming, TheFirstUseOfTheLoopRunsAsEveryLaterOne) {
  bool posted = false;
  std::thread([&] { task::PlayerLoopHelper::PostToMainThread(PlayerLoopTiming::Update, [&] { posted = true; }); })
      .join();
  Player::Step();
  EXPECT_TRUE(posted) << "work posted before anything else used the loop";

  // A wait started from a hook of the update phase: as many frames the first time as the second.
  std::vector<int> waited;
  std::vector<Task<void>> waits;
  const int hook = Player::AddHook(Player::Phase::Update, [&] {
    const int frame = Time::frameCount();
    if (frame != 3 && frame != 6) return;
    waits.push_back(FramesUntilDone(waited, frame));
  });
  Player::Step(8);
  Player::RemoveHook(hook);
  ASSERT_EQ(waited.size(), 2u);
  EXPECT_EQ(waited[0], waited[1]);
}

// Work a worker hands over runs in the frame after the one it finished in, however early in that
// frame it finished: at its timing's first run once the next frame has begun.
TEST(TaskTiming, WorkHandedOverByAWorkerRunsFromTheNextFrameOn) {
  int ranIn = -1;
  int postedIn = -1;
  const int hook = Player::AddHook(Player::Phase::Update, [&] {
    if (postedIn >= 0) return;
    postedIn = Time::frameCount();
    std::thread([&] {
      task::PlayerLoopHelper::PostToMainThread(PlayerLoopTiming::PostLateUpdate, [&] { ranIn = Time::frameCount(); });
    }).join();
  });
  Player::Step();
  EXPECT_EQ(ranIn, -1) << "not at the post-late-update of the frame it arrived in";
  Player::Step();
  Player::RemoveHook(hook);
  EXPECT_EQ(ranIn, postedIn + 1);

  // Posted from the main thread it runs at the timing's next run, as before.
  bool direct = false;
  const int frame = Time::frameCount();
  const int again = Player::AddHook(Player::Phase::Update, [&] {
    if (Time::frameCount() == frame + 1)
      task::PlayerLoopHelper::PostToMainThread(PlayerLoopTiming::PostLateUpdate, [&] { direct = true; });
  });
  Player::Step();
  Player::RemoveHook(again);
  EXPECT_TRUE(direct);
}

}  // namespace
