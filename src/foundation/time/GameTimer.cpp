/*
 * Runs a countdown from two per-frame engine hooks: ClockStep advances now_, and Tick, in a later
 * phase, derives the elapsed time from it, calls the interval callback and raises Completed. Begin
 * installs both hooks and Dispose removes them; a hook id of 0 means not installed, which the stop
 * methods and both steps check. The hooks hold weak references, so they do not keep the timer
 * alive.
 */
#include "foundation/time/GameTimer.h"

#include "foundation/character/EffectTimerHooks.h"

#include "engine/core/Player.h"
#include "engine/core/Time.h"

#include <limits>
#include <utility>
#include <stdexcept>

namespace orvane {

GameTimer::~GameTimer() { Dispose(); }

std::weak_ptr<GameTimer> GameTimer::Self() {
    std::weak_ptr<GameTimer> self = weak_from_this();
    if (self.expired()) throw std::logic_error("GameTimer: a timer must be owned by a std::shared_ptr to run");
    return self;
}

void GameTimer::Start(float duration) { Begin(duration, 0.0f, nullptr); }

void GameTimer::StartWithInterval(float duration, float interval, std::function<void()> onInterval) {
    // Set before Begin, whose Reset leaves the mark alone.
    nextIntervalMark_ = interval;
    Begin(duration, interval, std::move(onInterval));
}

void GameTimer::Begin(float duration, float interval, std::function<void()> onInterval) {
    std::weak_ptr<GameTimer> self = Self();
    Reset();
    startTime_ = now_;
    duration_ = duration;
    StartClock();

    StopTick();
    interval_ = interval;
    onInterval_ = std::move(onInterval);
    // Locking holds the timer alive for the whole tick, even if a handler drops its last owner.
    tickHook_ = engine::Player::AddHook(engine::Player::Phase::PreUpdate, [self] {
        if (auto timer = self.lock()) timer->Tick();
    });
}

void GameTimer::Restart(float duration) {
    // The clock runs on, so the start moves instead: restarting at 7.5 for 2 seconds completes at
    // 9.5.
    startTime_ = now_;
    duration_ = duration;
    elapsed_ = 0.0f;
    paused_ = false;
    finished_ = false;
}

void GameTimer::Clear() {
    clock_ = 0.0;
    now_ = 0.0f;
    startTime_ = 0.0f;
    elapsed_ = 0.0f;
    paused_ = false;
    finished_ = false;
}

void GameTimer::Reset() {
    Clear();
    duration_ = 0.0f;
    // Start passes through here, so completion handlers must be added after Start, not before it.
    Completed.Clear();
}

void GameTimer::ResetClock() {
    Reset();
    StartClock();
}

void GameTimer::RaiseCompleted(const std::any& argument) {
    if (!Completed.empty()) Completed.Invoke(*this, argument);
}

void GameTimer::Dispose() {
    StopClock();
    StopTick();
}

void GameTimer::StartClock() {
    std::weak_ptr<GameTimer> self = Self();
    StopClock();
    clockHook_ = engine::Player::AddHook(engine::Player::Phase::EarlyUpdate, [self] {
        if (auto timer = self.lock()) timer->ClockStep();
    });
}

void GameTimer::StopClock() {
    if (clockHook_ != 0) engine::Player::RemoveHook(std::exchange(clockHook_, 0));
}

void GameTimer::StopTick() {
    if (tickHook_ != 0) engine::Player::RemoveHook(std::exchange(tickHook_, 0));
}

void GameTimer::ClockStep() {
    if (clockHook_ == 0) return;  // ended earlier in this frame
    if (paused_ || finished_) return;
    // Summed in double so that whole frames add up to whole durations (a float sum of 60 steps of
    // 1/60 s falls short of 1 s and would end the countdown a frame late).
    clock_ += static_cast<double>(engine::Time::deltaTime() * timeScale_);
    now_ = static_cast<float>(clock_);
}

void GameTimer::Tick() {
    if (tickHook_ == 0) return;  // ended earlier in this frame
    // A duration of 0, a negative one or NaN never completes.
    if (finished_ || paused_ || !(duration_ > 0.0f)) return;
    elapsed_ = now_ - startTime_;
    // Advances one mark per tick: with interval 1, a frame that jumps to 2.5 calls back once, and
    // the next tick catches up on mark 2.
    if (nextIntervalMark_ <= elapsed_) {
        if (onInterval_) onInterval_();
        nextIntervalMark_ += interval_ == 0.0f ? std::numeric_limits<float>::max() : interval_;
    }
    if (elapsed_ >= duration_) {
        // Handlers still see IsFinished as false, and an interval mark equal to the duration has
        // already been served.
        Completed.Invoke(*this, std::any());
        finished_ = true;
        // Back to the run's timer manager when there is one.
        if (!(EffectTimerHooks::Release && EffectTimerHooks::Release(*this))) Dispose();
    }
}

}  // namespace orvane
