#include "foundation/character/TimedEffectRegistry.h"

#include "boot/SceneDirector.h"
#include "foundation/core/GlobalGameState.h"
#include "presentation/TimerManager.h"
#include "presentation/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

namespace {

template <class E>
std::vector<std::shared_ptr<E>> ListOf(const TimedEffectRegistry::EffectSet<E>& set) {
    std::vector<std::shared_ptr<E>> out;
    for (const auto& [key1, inner] : set)
        for (const auto& [key2, entry] : inner) out.push_back(entry);
    return out;
}

}  // namespace

std::vector<std::shared_ptr<ExtendableEffectEntry>> TimedEffectRegistry::ListExtendable() const {
    return ListOf(ExtendableEffects);
}

std::vector<std::shared_ptr<SingleEffectEntry>> TimedEffectRegistry::ListSingle() const { return ListOf(SingleEffects); }

std::shared_ptr<GameTimer> TimedEffectRegistry::NewTimer() {
    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) throw std::logic_error("TimedEffectRegistry: the run has no TimerManager.");
    return timers->CreateTimer();
}

void TimedEffectRegistry::StartTimer(GameTimer& timer, float duration, float interval, IntervalCallback onInterval,
                                     CompletedHandler onCompleted) {
    timer.StartWithInterval(duration, interval, std::move(onInterval));
    if (onCompleted) timer.Completed.Add(std::move(onCompleted));
}

void TimedEffectRegistry::PauseIfWorldStopped(GameTimer& timer) {
    // Without a world pause controller the world counts as running.
    std::shared_ptr<WorldPauseController> world = GlobalGameState::WorldPause();
    if (world && !world->IsRunning()) timer.Pause();
}

void TimedEffectRegistry::AddExtendable(int32_t key1, int32_t key2, float duration, IntervalCallback onInterval,
                                        CompletedHandler onCompleted, float interval) {
    std::shared_ptr<GameTimer> timer = NewTimer();
    auto outer = ExtendableEffects.find(key1);
    if (outer != ExtendableEffects.end()) {
        auto inner = outer->second.find(key2);
        if (inner != outer->second.end()) {
            GameTimer& existing = *inner->second->Timer;
            existing.Restart(duration + existing.Duration());
            GlobalGameState::Timers()->Remove(*timer);
            return;
        }
        auto entry = std::make_shared<ExtendableEffectEntry>(key1, timer, key2);
        outer.value().emplace(key2, entry);
        extendableAdded_.OnNext(entry);
        StartTimer(*timer, duration, interval, std::move(onInterval), std::move(onCompleted));
        return;
    }
    auto entry = std::make_shared<ExtendableEffectEntry>(key1, timer, key2);
    ExtendableEffects[key1].emplace(key2, entry);
    extendableAdded_.OnNext(entry);
    StartTimer(*timer, duration, interval, std::move(onInterval), std::move(onCompleted));
    PauseIfWorldStopped(*timer);
}

void TimedEffectRegistry::AddSingle(int32_t key1, int32_t key2, float duration, IntervalCallback onInterval,
                                    CompletedHandler onCompleted, float interval) {
    auto outer = SingleEffects.find(key1);
    if (outer != SingleEffects.end() && outer->second.contains(key2)) return;
    std::shared_ptr<GameTimer> timer = NewTimer();
    auto entry = std::make_shared<SingleEffectEntry>(key1, timer, key2);
    const bool newKey1 = outer == SingleEffects.end();
    SingleEffects[key1].emplace(key2, entry);
    if (key1 != 0) singleAdded_.OnNext(entry);
    StartTimer(*timer, duration, interval, std::move(onInterval), std::move(onCompleted));
    if (newKey1) PauseIfWorldStopped(*timer);
}

template <class E>
std::shared_ptr<E> TimedEffectRegistry::Take(EffectSet<E>& set, int32_t key1, int32_t key2) {
    auto outer = set.find(key1);
    if (outer == set.end()) return nullptr;
    auto inner = outer->second.find(key2);
    if (inner == outer->second.end()) return nullptr;
    std::shared_ptr<E> entry = inner->second;
    if (std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->Remove(*entry->Timer);
    // A removed effect's timer ends here: left running, its completion would come later and remove
    // an entry added again under the same keys in the meantime.
    entry->Timer->Dispose();
    outer.value().erase(inner);
    if (outer->second.empty()) set.erase(outer);
    return entry;
}

void TimedEffectRegistry::RemoveExtendable(int32_t key1, int32_t key2) {
    if (auto entry = Take(ExtendableEffects, key1, key2)) extendableRemoved_.OnNext(entry);
}

void TimedEffectRegistry::RemoveSingle(int32_t key1, int32_t key2) {
    if (auto entry = Take(SingleEffects, key1, key2)) singleRemoved_.OnNext(entry);
}

template <class E>
void TimedEffectRegistry::ClearSet(EffectSet<E>& set) {
    std::vector<std::shared_ptr<E>> entries = ListOf(set);
    for (const auto& entry : entries) entry->Timer->Pause();
    for (const auto& entry : entries) {
        entry->Timer->RaiseCompleted(std::any());
        if (std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) {
            timers->ReleaseTimer(*entry->Timer);
        } else {
            entry->Timer->Dispose();
        }
    }
}

void TimedEffectRegistry::ClearAll() {
    ClearSet(ExtendableEffects);
    ClearSet(SingleEffects);
}

void TimedEffectRegistry::PauseAll() {
    for (const auto& entry : ListExtendable()) entry->Timer->Pause();
    for (const auto& entry : ListSingle()) entry->Timer->Pause();
}

void TimedEffectRegistry::ResumeAll() {
    for (const auto& entry : ListExtendable()) entry->Timer->Resume();
    for (const auto& entry : ListSingle()) entry->Timer->Resume();
}

void TimedEffectRegistry::Subscribe() {
    auto director = SceneDirector::Instance();
    if (!director) return;
    if (switchStartedHandler_ == 0)
        switchStartedHandler_ = director->SwitchStarted.Add(
            [this](const std::string& from, const std::string& to) { OnSwitchStarted(from, to); }, this);
    if (switchCompletedHandler_ == 0)
        switchCompletedHandler_ = director->SwitchCompleted.Add(
            [this](const std::string& from, const std::string& to) { OnSwitchCompleted(from, to); }, this);
}

bool TimedEffectRegistry::Unsubscribe() {
    if (!SceneDirector::HasInstance()) return false;
    auto director = SceneDirector::Instance();
    director->SwitchStarted.Remove(std::exchange(switchStartedHandler_, 0));
    const bool removed = switchCompletedHandler_ != 0;
    director->SwitchCompleted.Remove(std::exchange(switchCompletedHandler_, 0));
    return removed;
}

void TimedEffectRegistry::OnSwitchStarted(const std::string&, const std::string&) { PauseAll(); }

void TimedEffectRegistry::OnSwitchCompleted(const std::string&, const std::string&) { ResumeAll(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TimedEffectRegistry, TimedEffectRegistry)
