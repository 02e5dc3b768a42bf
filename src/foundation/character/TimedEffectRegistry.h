#pragma once

#include "foundation/character/ExtendableEffectEntry.h"
#include "foundation/character/SingleEffectEntry.h"

#include "engine/core/MonoBehaviour.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

#include <tsl/ordered_map.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class GameTimer;

// A character's running timed effects, keyed by (key1, key2), each on its own timer of the run's
// TimerManager. Extendable effects prolong when added again; single effects ignore a second add.
// Every timer stands still from the start to the end of a scene switch. A removed effect's timer
// runs on and still completes; while it completes, a removal under its keys takes only its own entry.
class TimedEffectRegistry : public engine::MonoBehaviour {
public:
    using IntervalCallback = std::function<void()>;
    // A handler of the timer's completion event (GameTimer::CompletedEvent::Handler).
    using CompletedHandler = std::function<void(GameTimer&, const std::any&)>;
    template <class E>
    using EffectSet = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::shared_ptr<E>>>;

    rx::Observable<std::shared_ptr<ExtendableEffectEntry>> ExtendableAdded() const { return extendableAdded_.AsObservable(); }
    rx::Observable<std::shared_ptr<SingleEffectEntry>> SingleAdded() const { return singleAdded_.AsObservable(); }
    rx::Observable<std::shared_ptr<ExtendableEffectEntry>> ExtendableRemoved() const { return extendableRemoved_.AsObservable(); }
    rx::Observable<std::shared_ptr<SingleEffectEntry>> SingleRemoved() const { return singleRemoved_.AsObservable(); }

    std::vector<std::shared_ptr<ExtendableEffectEntry>> ListExtendable() const;
    std::vector<std::shared_ptr<SingleEffectEntry>> ListSingle() const;
    bool HasSingleKeyMinusOne() const { return SingleEffects.contains(-1); }
    bool HasSingleKeyZero() const { return SingleEffects.contains(0); }

    void AddExtendable(int32_t key1, int32_t key2, float duration, IntervalCallback onInterval,
                       CompletedHandler onCompleted, float interval);
    void AddSingle(int32_t key1, int32_t key2, float duration, IntervalCallback onInterval,
                   CompletedHandler onCompleted, float interval);
    void RemoveExtendable(int32_t key1, int32_t key2);
    void RemoveSingle(int32_t key1, int32_t key2);

    void ClearAll();
    void PauseAll();
    void ResumeAll();

    void Subscribe();
    bool Unsubscribe();
    void OnSwitchStarted(const std::string& from, const std::string& to);
    void OnSwitchCompleted(const std::string& from, const std::string& to);

    EffectSet<ExtendableEffectEntry> ExtendableEffects;
    EffectSet<SingleEffectEntry> SingleEffects;

protected:
    void Start() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    // The entry whose timer is raising its completion.
    struct Completing {
        const void* set;
        int32_t key1;
        int32_t key2;
        const GameTimer* timer;
    };

    static std::shared_ptr<GameTimer> NewTimer();
    template <class E>
    void StartTimer(const EffectSet<E>& set, const E& entry, float duration, float interval,
                    IntervalCallback onInterval, CompletedHandler onCompleted);
    static void PauseIfWorldStopped(GameTimer& timer);
    template <class E>
    std::shared_ptr<E> Take(EffectSet<E>& set, int32_t key1, int32_t key2);
    void KeepRunning(const std::shared_ptr<GameTimer>& timer);
    template <class E>
    void ClearSet(EffectSet<E>& set);

    rx::Subject<std::shared_ptr<ExtendableEffectEntry>> extendableAdded_;
    rx::Subject<std::shared_ptr<SingleEffectEntry>> singleAdded_;
    rx::Subject<std::shared_ptr<ExtendableEffectEntry>> extendableRemoved_;
    rx::Subject<std::shared_ptr<SingleEffectEntry>> singleRemoved_;
    std::vector<Completing> completing_;
    // Timers of removed entries that have not elapsed yet: they run on and complete.
    std::vector<std::shared_ptr<GameTimer>> removedTimers_;
    uint64_t switchStartedHandler_ = 0;
    uint64_t switchCompletedHandler_ = 0;
};

}  // namespace orvane
