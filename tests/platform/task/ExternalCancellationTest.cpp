// A task with an external cancellation attached.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "task/TaskKit.h"

using engine::Player;
using task::CancellationTokenSource;
using task::Task;
using task::TaskStatus;

namespace {

Task<void> Frames(int frames, bool& done) {
  co_await task::DelayFrame(frames);
  done = true;
}

TEST(ExternalCancellation, EndsWithTheSourceOrAtTheCancelWhileTheSourceRunsOn) {
  CancellationTokenSource source;
  bool done = false;
  Task<void> attached = task::AttachExternalCancellation(Frames(3, done), source.Token());
  Player::Step(5);
  EXPECT_EQ(attached.Status(), TaskStatus::Succeeded);

  CancellationTokenSource cancel;
  bool ran = false;
  Task<void> cut = task::AttachExternalCancellation(Frames(3, ran), cancel.Token());
  Player::Step(1);
  cancel.Cancel();
  EXPECT_EQ(cut.Status(), TaskStatus::Canceled) << "cancelled at once";
  Player::Step(5);
  EXPECT_TRUE(ran) << "the source is not cancelled";

  CancellationTokenSource early;
  early.Cancel();
  bool late = false;
  EXPECT_EQ(task::AttachExternalCancellation(Frames(1, late), early.Token()).Status(), TaskStatus::Canceled);
}

Task<void> Fails() {
  co_await task::DelayFrame(1);
  throw std::runtime_error("broken");
}

TEST(ExternalCancellation, PassesTheSourcesErrorOn) {
  CancellationTokenSource source;
  Task<void> attached = task::AttachExternalCancellation(Fails(), source.Token());
  Player::Step(3);
  EXPECT_EQ(attached.Status(), TaskStatus::Faulted);
  attached.state()->observed = true;
}

}  // namespace
