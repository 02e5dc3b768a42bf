#pragma once

#include "foundation/time/ITimer.h"

#include "engine/core/Event.h"

#include <any>
#include <functional>
#include <memory>

namespace orvane {

// A countdown on its own clock. Each frame the clock adds the engine's scaled frame time times
// the timer's time scale (not while paused or finished), then the tick compares the elapsed time
// with the duration: on completion the timer raises Completed, marks itself finished and is
// released from the run's TimerManager. A timer is owned through a std::shared_ptr.
//
// Frame timing: a countdown started in frame F first counts the time of frame F + 1; the clock
// steps in the engine's early-update phase and the tick runs before Start and Update, so code
// running in a frame's Update sees the timers of that frame already stepped.
class GameTimer : public ITimer, public std::enable_shared_from_this<GameTimer> {
public:
    // Handlers receive the timer and the event's argument object (empty when raised by the tick).
    using CompletedEvent = engine::Event<GameTimer&, const std::any&>;

    GameTimer() = default;
    ~GameTimer() override;
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Begins a countdown: clears times, flags and completion handlers, starts a new clock and tick.
    void Start(float duration);
    // As Start, and calls onInterval in the frames where the elapsed time reaches each multiple
    // of interval (at most once per frame; an interval of 0 calls it once, on the first tick).
    void StartWithInterval(float duration, float interval, std::function<void()> onInterval);
    // Begins a new countdown on the running clock.
    void Restart(float duration);

    void Pause() override { paused_ = true; }
    void Resume() override { paused_ = false; }
    void SetTimeScale(float scale) override { timeScale_ = scale; }

    // Zeroes now, start time and elapsed and clears both flags; keeps duration, handlers and clock.
    void Clear();
    // As Clear, and also zeroes the duration and removes every completion handler.
    void Reset();
    // As Reset, then starts a new clock (no tick).
    void ResetClock();
    // Stops the timer without raising Completed.
    void MarkFinished() { finished_ = true; }
    void RaiseCompleted(const std::any& argument);

    // Ends the clock and the tick.
    void Dispose() override;

    bool HasDuration() const { return duration_ > 0.0f; }
    float Remaining() const { return duration_ - elapsed_; }
    float Now() const { return now_; }
    float StartTime() const { return startTime_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    float TimeScale() const { return timeScale_; }
    bool IsPaused() const { return paused_; }
    bool IsFinished() const { return finished_; }

    CompletedEvent Completed;

private:
    void Begin(float duration, float interval, std::function<void()> onInterval);
    void StartClock();
    void StopClock();
    void StopTick();
    void ClockStep();
    void Tick();
    std::weak_ptr<GameTimer> Self();

    double clock_ = 0.0;  // the clock's sum; now_ is its single-precision reading
    float now_ = 0.0f;
    float startTime_ = 0.0f;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    bool paused_ = false;
    bool finished_ = false;
    float nextIntervalMark_ = 0.0f;
    float interval_ = 0.0f;
    std::function<void()> onInterval_;
    int clockHook_ = 0;  // 0: no clock
    int tickHook_ = 0;   // 0: no tick
    float timeScale_ = 1.0f;
};

}  // namespace orvane
