/*
 * Keeps a character's timed effects in two nested maps, key1 then key2, and gives each new entry a
 * timer obtained through EffectTimerHooks. An add stores the entry, then starts the timer with the
 * caller's callbacks; a removal goes through Take, which unlinks the entry but leaves its timer
 * running in removedTimers_. StartTimer and Take share completing_, a stack of the completions in
 * progress, so that a handler removing by key cannot hit a newer entry under the same keys.
 * Subscribe links the whole registry to scene switches, which pause and resume the listed timers.
 */
#include "foundation/character/TimedEffectRegistry.h"

#include "foundation/character/EffectTimerHooks.h"
#include "foundation/core/services/SceneSwitchHooks.h"
#include "foundation/time/GameTimer.h"

#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

namespace {

// Flattens both map levels into a copy in insertion order. The copied pointers keep the entries
// alive, so callers can run handlers that change the maps while they walk the list.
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
    // The hook may be unset or may return null; both end in the exception below.
    std::shared_ptr<GameTimer> timer = EffectTimerHooks::Create ? EffectTimerHooks::Create() : nullptr;
    if (!timer) throw std::logic_error("TimedEffectRegistry: the run has no TimerManager.");
    return timer;
}

template <class E>
void TimedEffectRegistry::StartTimer(const EffectSet<E>& set, const E& entry, float duration, float interval,
                                     IntervalCallback onInterval, CompletedHandler onCompleted) {
    // The reference stays valid inside this call because the caller still holds the shared entry.
    GameTimer& timer = *entry.Timer;
    timer.StartWithInterval(duration, interval, std::move(onInterval));
    if (!onCompleted) return;
    // While the handler runs, a removal under the entry's keys takes only the entry this timer was
    // started for: a timer whose entry was removed early must not end the one added again since.
    engine::Ref<TimedEffectRegistry> self(this);
    // The set's address serves as an identity to tell the two maps apart. The timer pointer is
    // compared in Take and not dereferenced there.
    const Completing completing{&set, entry.Key1, entry.Key2, &timer};
    timer.Completed.Add([self, completing, handler = std::move(onCompleted)](GameTimer& t, const std::any& argument) {
        TimedEffectRegistry* registry = self.get();
        // The timer can outlive the registry. The caller's handler still runs then, just without a
        // completion record.
        if (!registry) {
            handler(t, argument);
            return;
        }
        // Pushed before the handler so that Take can see it. Pop removes it on every way out,
        // exceptions included, and a completion raised inside another one stacks on top.
        registry->completing_.push_back(completing);
        struct Pop {
            engine::Ref<TimedEffectRegistry> registry;
            ~Pop() {
                if (registry) registry->completing_.pop_back();
            }
        } pop{self};
        handler(t, argument);
    });
}

void TimedEffectRegistry::PauseIfWorldStopped(GameTimer& timer) {
    // Without a world pause controller the world counts as running.
    if (EffectTimerHooks::WorldStopped && EffectTimerHooks::WorldStopped()) timer.Pause();
}

// Prolongs the entry if both keys exist, otherwise stores a new one. On prolonging, the new
// callbacks and interval are dropped and no added event goes out: the first add's handlers stay in
// force.
void TimedEffectRegistry::AddExtendable(int32_t key1, int32_t key2, float duration, IntervalCallback onInterval,
                                        CompletedHandler onCompleted, float interval) {
    std::shared_ptr<GameTimer> timer = NewTimer();
    auto outer = ExtendableEffects.find(key1);
    if (outer != ExtendableEffects.end()) {
        auto inner = outer->second.find(key2);
        if (inner != outer->second.end()) {
            GameTimer& existing = *inner->second->Timer;
            // A restart clears the pause: a timer held by a scene switch or the world stays held.
            const bool paused = existing.IsPaused();
            // The added time goes on top of the timer's own Duration(): if that gives 10 and
            // duration is 5, the timer restarts with 15.
            existing.Restart(duration + existing.Duration());
            if (paused) existing.Pause();
            // The timer made at the top is not needed when an existing one is prolonged, so it is
            // taken back out.
            EffectTimerHooks::Remove(*timer);
            return;
        }
        auto entry = std::make_shared<ExtendableEffectEntry>(key1, timer, key2);
        // The ordered map gives read-only access through the iterator's second; value() is the way
        // to modify the inner map.
        outer.value().emplace(key2, entry);
        // Subscribers hear of the entry when it is already in the map but its timer has not been
        // started yet.
        extendableAdded_.OnNext(entry);
        StartTimer(ExtendableEffects, *entry, duration, interval, std::move(onInterval), std::move(onCompleted));
        return;
    }
    auto entry = std::make_shared<ExtendableEffectEntry>(key1, timer, key2);
    ExtendableEffects[key1].emplace(key2, entry);
    extendableAdded_.OnNext(entry);
    StartTimer(ExtendableEffects, *entry, duration, interval, std::move(onInterval), std::move(onCompleted));
    PauseIfWorldStopped(*timer);
}

void TimedEffectRegistry::AddSingle(int32_t key1, int32_t key2, float duration, IntervalCallback onInterval,
                                    CompletedHandler onCompleted, float interval) {
    auto outer = SingleEffects.find(key1);
    // Tested before a timer is made, so an ignored second add creates nothing.
    if (outer != SingleEffects.end() && outer->second.contains(key2)) return;
    std::shared_ptr<GameTimer> timer = NewTimer();
    auto entry = std::make_shared<SingleEffectEntry>(key1, timer, key2);
    // Worked out before the insertion below, which may create the key1 map and invalidate the
    // iterator.
    const bool newKey1 = outer == SingleEffects.end();
    SingleEffects[key1].emplace(key2, entry);
    // An entry under key1 0 is stored and timed like the others, but its adding is not announced.
    if (key1 != 0) singleAdded_.OnNext(entry);
    StartTimer(SingleEffects, *entry, duration, interval, std::move(onInterval), std::move(onCompleted));
    if (newKey1) PauseIfWorldStopped(*timer);
}

// Unlinks the entry under both keys and returns it, or returns null when there is none or when the
// removal comes from a stale timer. The callers announce a removal only for a non-null result.
template <class E>
std::shared_ptr<E> TimedEffectRegistry::Take(EffectSet<E>& set, int32_t key1, int32_t key2) {
    auto outer = set.find(key1);
    if (outer == set.end()) return nullptr;
    auto inner = outer->second.find(key2);
    if (inner == outer->second.end()) return nullptr;
    std::shared_ptr<E> entry = inner->second;
    // Searched from the innermost completion outwards, and the first record with the same set and
    // keys decides. Example: (5, 2) is removed early and added again with a new timer. When the
    // old timer completes and its handler removes (5, 2), the record holds the old timer, the
    // entry the new one, so null is returned and the new entry stays.
    for (auto it = completing_.rbegin(); it != completing_.rend(); ++it) {
        if (it->set != &set || it->key1 != key1 || it->key2 != key2) continue;
        if (it->timer != entry->Timer.get()) return nullptr;  // a stale timer: the entry is not its own
        break;
    }
    // Removed from the manager, neither stopped nor disposed: the timer still completes later.
    if (EffectTimerHooks::Remove) EffectTimerHooks::Remove(*entry->Timer);
    // Must come before the entry is let go: the reference in removedTimers_ keeps the timer alive
    // once the entry is gone.
    KeepRunning(entry->Timer);
    outer.value().erase(inner);
    // Empty inner maps are not kept, so a lookup of key1 alone, as in HasSingleKeyZero, tells
    // whether an entry exists under it.
    if (outer->second.empty()) set.erase(outer);
    return entry;
}

void TimedEffectRegistry::KeepRunning(const std::shared_ptr<GameTimer>& timer) {
    // Finished timers are swept out on each removal, which keeps the list from growing without
    // end.
    std::erase_if(removedTimers_, [](const auto& t) { return t->IsFinished(); });
    if (!timer->IsFinished()) removedTimers_.push_back(timer);
}

void TimedEffectRegistry::RemoveExtendable(int32_t key1, int32_t key2) {
    if (auto entry = Take(ExtendableEffects, key1, key2)) extendableRemoved_.OnNext(entry);
}

void TimedEffectRegistry::RemoveSingle(int32_t key1, int32_t key2) {
    if (auto entry = Take(SingleEffects, key1, key2)) singleRemoved_.OnNext(entry);
}

// Completes every entry of the set early, with an empty argument, and then releases its timer. It
// works on a copy because the completion handlers may remove entries from the set.
template <class E>
void TimedEffectRegistry::ClearSet(EffectSet<E>& set) {
    std::vector<std::shared_ptr<E>> entries = ListOf(set);
    // All timers are paused before the first handler runs, so the rest of the batch stands still
    // meanwhile.
    for (const auto& entry : entries) entry->Timer->Pause();
    for (const auto& entry : entries) {
        entry->Timer->RaiseCompleted(std::any());
        // Dispose is the fallback when no release hook is set or the hook declines the timer.
        if (!EffectTimerHooks::Release || !EffectTimerHooks::Release(*entry->Timer)) entry->Timer->Dispose();
        // Released: it runs on no more, also when its handler removed the entry.
        std::erase(removedTimers_, entry->Timer);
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
    if (!SceneSwitchHooks::EnsureDirector()) return;
    // An id of 0 means not subscribed, so calling this again does not add a second handler.
    if (switchStartedHandler_ == 0)
        switchStartedHandler_ = SceneSwitchHooks::AddStarted(
            [this](const std::string& from, const std::string& to) { OnSwitchStarted(from, to); }, this);
    if (switchCompletedHandler_ == 0)
        switchCompletedHandler_ = SceneSwitchHooks::AddCompleted(
            [this](const std::string& from, const std::string& to) { OnSwitchCompleted(from, to); }, this);
}

bool TimedEffectRegistry::Unsubscribe() {
    if (!SceneSwitchHooks::DirectorExists()) return false;
    SceneSwitchHooks::RemoveStarted(std::exchange(switchStartedHandler_, 0));
    // Read before the exchange below zeroes the id; the result tells whether the completed handler
    // was registered.
    const bool removed = switchCompletedHandler_ != 0;
    SceneSwitchHooks::RemoveCompleted(std::exchange(switchCompletedHandler_, 0));
    return removed;
}

void TimedEffectRegistry::OnSwitchStarted(const std::string&, const std::string&) { PauseAll(); }

void TimedEffectRegistry::OnSwitchCompleted(const std::string&, const std::string&) { ResumeAll(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TimedEffectRegistry, TimedEffectRegistry)
