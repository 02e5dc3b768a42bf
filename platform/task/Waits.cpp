/*
 * Builds frame, time and condition waits out of callbacks registered with the player loop. Each
 * wait makes a shared task state, gives a callback that holds it to PlayerLoopHelper, and returns
 * a Task on the same state. Most waits only supply a step to Loop, which repeats it until it
 * returns true; Yield registers a one-shot continuation instead. Bad arguments throw at the call
 * itself, while cancellation and exceptions from a step arrive through the task.
 */
#include "task/Waits.h"

#include "engine/core/Time.h"
#include "task/PlayerLoopHelper.h"

namespace task {

namespace {

using StatePtr = std::shared_ptr<detail::State<void>>;

int64_t Frame() { return engine::Time::state().frameCount; }

void Cancel(const StatePtr& s, const CancellationToken& token) {
  s->Fail(std::make_exception_ptr(OperationCanceledException(token)));
}

// A per-frame wait: step returns true once the wait is over. Cancellation is checked at each run.
Task<void> Loop(PlayerLoopTiming timing, CancellationToken token, std::function<bool()> step) {
  auto s = std::make_shared<detail::State<void>>();
  // With a token that is already cancelled nothing is registered, so step never runs.
  if (token.IsCancellationRequested()) {
    Cancel(s, token);
    return Task<void>(s);
  }
  // The callback returns true to be run again and false to be dropped.
  PlayerLoopHelper::AddAction(timing, [s, token, step = std::move(step)] {
    if (s->done()) return false;
    if (token.IsCancellationRequested()) {
      Cancel(s, token);
      return false;
    }
    bool over = false;
    // A throwing step faults the task and ends the repetition; the exception does not reach the
    // player loop.
    try {
      over = step();
    } catch (...) {
      s->Fail(std::current_exception());
      return false;
    }
    if (over) s->SetResult();
    return !over;
  });
  return Task<void>(s);
}

// Fifty frames of 0.02f sum to about 0.99999998, so without it a one-second delay would need a
// fifty-first frame.
constexpr double kTolerance = 1e-6;  // absorbs the rounding of single-precision frame times

}  // namespace

Task<void> Yield(PlayerLoopTiming timing, CancellationToken token) {
  auto s = std::make_shared<detail::State<void>>();
  if (token.IsCancellationRequested()) {
    Cancel(s, token);
    return Task<void>(s);
  }
  PlayerLoopHelper::AddContinuation(timing, [s, token] {
    // Checked again because the token may be cancelled between the call and this run.
    if (token.IsCancellationRequested()) Cancel(s, token);
    else
      s->SetResult();
  });
  return Task<void>(s);
}

Task<void> Yield(CancellationToken token) { return Yield(PlayerLoopTiming::Update, std::move(token)); }

Task<void> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
  const int64_t start = Frame();
  return Loop(timing, std::move(token), [start] { return Frame() != start; });
}

Task<void> NextFrame(CancellationToken token) { return NextFrame(PlayerLoopTiming::Update, std::move(token)); }

Task<void> DelayFrame(int delayFrameCount, PlayerLoopTiming timing, CancellationToken token) {
  if (delayFrameCount < 0) throw std::invalid_argument("Delay does not allow minus delayFrameCount.");
  if (delayFrameCount == 0) return Yield(timing, std::move(token));
  const int64_t start = Frame();
  // Shared because the lambda is not mutable: it could not increment an int captured by value.
  auto count = std::make_shared<int>(0);
  return Loop(timing, std::move(token), [start, count, delayFrameCount] {
    if (*count == 0 && Frame() == start) return false;  // the frame it was started in does not count
    // With a count of 3 started in frame 10 and one run per frame, frames 11, 12 and 13 count 1, 2
    // and 3, and the wait ends in 13.
    return ++*count >= delayFrameCount;
  });
}

Task<void> DelaySeconds(double seconds, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
  if (seconds < 0) throw std::invalid_argument("Delay does not allow minus delayTimeSpan.");
  const int64_t start = Frame();
  if (type == DelayType::Realtime) {
    const double from = engine::Time::realtimeSinceStartupAsDouble();
    return Loop(timing, std::move(token), [start, from, seconds] {
      // Even a delay of 0 waits for a later frame, though the clock itself runs from the call.
      if (Frame() == start) return false;
      return engine::Time::realtimeSinceStartupAsDouble() - from + kTolerance >= seconds;
    });
  }
  const bool unscaled = type == DelayType::UnscaledDeltaTime;
  auto elapsed = std::make_shared<double>(0.0);
  return Loop(timing, std::move(token), [start, elapsed, seconds, unscaled] {
    // The starting frame's delta covers time before the call, so it is not added.
    if (Frame() == start) return false;
    *elapsed += unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    return *elapsed + kTolerance >= seconds;
  });
}

Task<void> Delay(int millisecondsDelay, bool ignoreTimeScale, PlayerLoopTiming timing, CancellationToken token) {
  return Delay(millisecondsDelay, ignoreTimeScale ? DelayType::UnscaledDeltaTime : DelayType::DeltaTime, timing,
               std::move(token));
}

Task<void> Delay(int millisecondsDelay, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
  return DelaySeconds(millisecondsDelay / 1000.0, type, timing, std::move(token));
}

Task<void> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
  // An empty function would otherwise fault the task only at the first run.
  if (!predicate) throw std::invalid_argument("predicate");
  return Loop(timing, std::move(token), std::move(predicate));
}

Task<void> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
  if (!predicate) throw std::invalid_argument("predicate");
  return Loop(timing, std::move(token), [p = std::move(predicate)] { return !p(); });
}

}  // namespace task
