/*
 * Holds timers in a list of shared pointers and passes pause, resume and time scale on to each of
 * them. CreateTimer and Add put a timer in the list; Remove only drops it, while ReleaseTimer also
 * disposes it. Dispose empties the list and withdraws the manager from GlobalGameState.
 */
#include "presentation/TimerManager.h"

#include "foundation/core/GlobalGameState.h"

#include <algorithm>

namespace orvane {

std::shared_ptr<GameTimer> TimerManager::CreateTimer() {
    auto timer = std::make_shared<GameTimer>();
    timers_.push_back(timer);
    return timer;
}

void TimerManager::Add(std::shared_ptr<ITimer> timer) { timers_.push_back(std::move(timer)); }

void TimerManager::Remove(const ITimer& timer) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &timer; });
    if (it != timers_.end()) timers_.erase(it);
}

void TimerManager::ReleaseTimer(ITimer& timer) {
    // Keeps the timer alive while it disposes, also when the list held its last owner.
    std::shared_ptr<ITimer> held;
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &timer; });
    if (it != timers_.end()) {
        held = *it;
        timers_.erase(it);
    }
    timer.Dispose();
}

void TimerManager::PauseAll() {
    // Walks a copy, which keeps the iteration valid and the timers alive if a call changes the
    // list; resume and time scale do the same.
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) timer->Pause();
}

void TimerManager::ResumeAll() {
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) timer->Resume();
}

void TimerManager::SetTimeScaleAll(float scale) {
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) timer->SetTimeScale(scale);
}

void TimerManager::Dispose() {
    timers_.clear();
    // Clears the global slot only when it holds this manager, so another one set since stays in
    // place.
    if (GlobalGameState::Timers().get() == this) GlobalGameState::SetTimers(nullptr);
}

}  // namespace orvane
