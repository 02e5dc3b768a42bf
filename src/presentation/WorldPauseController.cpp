/*
 * Decides whether the world runs from two independent causes, the pause flag and a count of
 * hit-stop holds. It runs only while neither is set, and Apply passes each change to the timers
 * through the TimerManager in GlobalGameState. The same state gates the frame callbacks, which a
 * PreUpdate hook calls from construction until Dispose. World speed is separate and goes straight
 * to the timers as their time scale.
 */
#include "presentation/WorldPauseController.h"

#include "foundation/core/GlobalGameState.h"
#include "presentation/TimerManager.h"

#include "engine/core/Player.h"

#include <utility>

namespace orvane {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

}  // namespace

WorldPauseController::WorldPauseController() {
    updateHook_ = engine::Player::AddHook(engine::Player::Phase::PreUpdate, [this] { OnEveryUpdate(); });
}

WorldPauseController::~WorldPauseController() { Dispose(); }

void WorldPauseController::Pause() {
    if (paused_) return;
    paused_ = true;
    Apply(false);
}

void WorldPauseController::Resume() {
    if (!paused_) return;
    paused_ = false;
    // A hit stop may still be holding: with one hold left the world stays stopped until Unhold.
    Apply(hitStopHolds_ == 0);
}

void WorldPauseController::Hold() {
    ++hitStopHolds_;
    Apply(false);
}

void WorldPauseController::Unhold() {
    if (hitStopHolds_ > 0) --hitStopHolds_;
    Apply(!paused_ && hitStopHolds_ == 0);
}

void WorldPauseController::Apply(bool running) {
    // Only a change reaches the timers, so a Hold during a pause doesn't pause them again.
    if (running == isRunning_) return;
    isRunning_ = running;
    NotifyTimers();
}

void WorldPauseController::NotifyTimers() {
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) return;
    if (isRunning_) {
        timers->ResumeAll();
    } else {
        timers->PauseAll();
    }
}

// Works in two stages: a one-frame timer first, whose completion holds the world and starts the
// stop itself. For 6 frames the stop lasts 6 / 60 = 0.1 seconds. With 0 or fewer frames, or
// without a timer manager, nothing starts and onDone isn't called.
void WorldPauseController::HitStop(int32_t frames, std::function<void()> onDone) {
    if (frames <= 0) return;
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) return;
    std::shared_ptr<GameTimer> delay = timers->CreateTimer();
    delay->Start(FrameSeconds);
    delay->Completed.Add([this, frames, onDone = std::move(onDone)](GameTimer&, const std::any&) {
        std::shared_ptr<TimerManager> manager = GlobalGameState::Timers();
        if (!manager) return;
        std::shared_ptr<GameTimer> stop = manager->CreateTimer();
        Hold();  // pauses every timer, the new one too
        stop->Start(static_cast<float>(frames) * FrameSeconds);  // starting clears its pause
        stop->Completed.Add([this, onDone](GameTimer& timer, const std::any&) {
            Unhold();
            if (std::shared_ptr<TimerManager> m = GlobalGameState::Timers()) m->ReleaseTimer(timer);
            if (onDone) onDone();
        });
    });
}

void WorldPauseController::SetWorldSpeed(float speed) {
    speed_ = speed;
    SetSpeed(speed);
}

void WorldPauseController::ResetSpeed() {
    speed_ = 1.0f;
    SetSpeed(1.0f);
}

void WorldPauseController::SetSpeed(float speed) {
    if (std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->SetTimeScaleAll(speed);
}

void WorldPauseController::Dispose() {
    FrameCallbacks.clear();
    // The hook captures this, so it must go before the object does; the exchange with 0 keeps the
    // destructor from removing it again after an explicit Dispose.
    if (updateHook_ != 0) engine::Player::RemoveHook(std::exchange(updateHook_, 0));
}

void WorldPauseController::OnEveryUpdate() {
    if (!isRunning_) return;
    // The size is read anew at each step, so a callback appended during the walk runs in the same
    // update.
    for (size_t i = 0; i < FrameCallbacks.size(); ++i) {
        FrameCallback callback = FrameCallbacks[i];
        if (callback && *callback) (*callback)();
    }
}

}  // namespace orvane
