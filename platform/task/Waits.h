#pragma once
#include <chrono>
#include <functional>

#include "task/CancellationToken.h"
#include "task/PlayerLoopTiming.h"
#include "task/Task.h"

namespace task {

// Which clock a delay counts.
enum class DelayType : int32_t { DeltaTime = 0, UnscaledDeltaTime = 1, Realtime = 2 };

// Resumes at the next run of the timing.
Task<void> Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<void> Yield(CancellationToken token);
// Resumes at the timing in a later frame than this one.
Task<void> NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<void> NextFrame(CancellationToken token);
// Resumes at the timing n frames after this one (0 is a Yield).
Task<void> DelayFrame(int delayFrameCount, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                      CancellationToken token = {});
// Resumes once the time has passed, counted from the next frame at the timing: scaled frame time
// unless ignoreTimeScale (or the delay type) says otherwise.
Task<void> Delay(int millisecondsDelay, bool ignoreTimeScale = false,
                 PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<void> Delay(int millisecondsDelay, DelayType type, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<void> DelaySeconds(double seconds, DelayType type, PlayerLoopTiming timing, CancellationToken token);
template <class Rep, class Period>
Task<void> Delay(std::chrono::duration<Rep, Period> delay, bool ignoreTimeScale = false,
                 PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
  return DelaySeconds(std::chrono::duration<double>(delay).count(),
                      ignoreTimeScale ? DelayType::UnscaledDeltaTime : DelayType::DeltaTime, timing, std::move(token));
}
template <class Rep, class Period>
Task<void> Delay(std::chrono::duration<Rep, Period> delay, DelayType type,
                 PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
  return DelaySeconds(std::chrono::duration<double>(delay).count(), type, timing, std::move(token));
}
// Checks the predicate at each run of the timing (from the next one on) and resumes once it holds
// (WaitUntil) or fails (WaitWhile). A predicate that throws faults the task.
Task<void> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                     CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                     CancellationToken token = {});

}  // namespace task
