/*
 * Builds push streams out of stored subscribe functions. An operator captures its source by value
 * and returns a new Observable; no source is subscribed until Subscribe runs, which calls up the
 * chain while values come back down through wrapped Observers. Counters and held values are
 * created inside the subscribe function, so each subscription has its own. Ending the returned
 * Disposable travels up the chain to the source, and ThrottleFrame also stops its waiting
 * player-loop action.
 */
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "rx/Disposable.h"
#include "rx/Observer.h"
#include "rx/Unit.h"
#include "task/PlayerLoopHelper.h"

namespace rx {

// A value with the time since the previous one (or since the subscription), in real time.
template <class T>
struct TimeInterval {
  T Value;
  std::chrono::duration<double> Interval;
};

// A stream of values. Delivery is synchronous, to subscribers in subscription order. Operators build
// new streams; each subscription runs its own chain.
template <class T>
class Observable {
 public:
  using value_type = T;
  using SubscribeFn = std::function<Disposable(Observer<T>)>;

  Observable() = default;
  explicit Observable(SubscribeFn fn) : subscribe_(std::move(fn)) {}
  static Observable Create(SubscribeFn fn) { return Observable(std::move(fn)); }
  static Observable Empty() {
    return Observable([](Observer<T> o) {
      o.OnCompleted();
      return Disposable();
    });
  }
  // Unlike Empty it does not complete, so a Merge that includes it does not complete either.
  static Observable Never() {
    return Observable([](Observer<T>) { return Disposable(); });
  }
  // The value and the completion arrive before Subscribe returns, so a downstream operator must
  // cope with handlers that run before it holds the upstream Disposable.
  static Observable Return(T value) {
    return Observable([value](Observer<T> o) {
      o.OnNext(value);
      o.OnCompleted();
      return Disposable();
    });
  }

  Disposable Subscribe(Observer<T> o) const {
    // A default-constructed stream calls no handler at all, not even completion.
    if (!subscribe_) return {};
    return subscribe_(std::move(o));
  }
  Disposable Subscribe(std::function<void(const T&)> onNext) const { return Subscribe(Observer<T>{std::move(onNext), {}, {}}); }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
    return Subscribe(Observer<T>{std::move(onNext), {}, std::move(onCompleted)});
  }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                       std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }

  Observable Where(std::function<bool(const T&)> predicate) const {
    return Observable([src = *this, predicate](Observer<T> o) {
      return src.Subscribe(Observer<T>{[o, predicate](const T& v) {
                                         if (predicate(v)) o.OnNext(v);
                                       },
                                       o.onError, o.onCompleted});
    });
  }

  // R is decayed, so a selector that returns a reference still gives a stream of values.
  template <class F, class R = std::decay_t<std::invoke_result_t<F, const T&>>>
  Observable<R> Select(F selector) const {
    return Observable<R>([src = *this, selector](Observer<R> o) {
      return src.Subscribe(Observer<T>{[o, selector](const T& v) { o.OnNext(selector(v)); }, o.onError, o.onCompleted});
    });
  }

  Observable Skip(int count) const {
    return Observable([src = *this, count](Observer<T> o) {
      // Counts down per subscription: Skip(2) over 1, 2, 3 goes 2, 1, 0 and delivers only 3. A
      // count of zero or less lets everything through.
      auto left = std::make_shared<int>(count);
      return src.Subscribe(Observer<T>{[o, left](const T& v) {
                                         if (*left > 0) --*left;
                                         else
                                           o.OnNext(v);
                                       },
                                       o.onError, o.onCompleted});
    });
  }

  // The first count values, then completion; the source subscription ends with the last one.
  Observable Take(int count) const {
    // Thrown while the chain is being built, not on subscription.
    if (count < 0) throw std::out_of_range("count");
    return Observable([src = *this, count](Observer<T> o) {
      // Completes without subscribing to the source, so the source's side effects do not run.
      if (count == 0) {
        o.OnCompleted();
        return Disposable();
      }
      struct St {
        int left = 0;
        bool done = false;
        Disposable upstream;
      };
      // Shared because the handlers and the returned Disposable outlive this function.
      auto st = std::make_shared<St>();
      st->left = count;
      auto d = src.Subscribe(Observer<T>{[o, st](const T& v) {
                                           if (st->done) return;
                                           // Marked before the delivery, so a value the observer
                                           // triggers while handling the last one is dropped. With
                                           // Take(2) the first value leaves 1 and passes on; the
                                           // second leaves 0, passes on, then ends the source and
                                           // completes.
                                           if (--st->left == 0) st->done = true;
                                           o.OnNext(v);
                                           if (st->done) {
                                             // Does nothing when the source emits inside
                                             // Subscribe, as upstream is not assigned yet; the
                                             // check after Subscribe covers that case.
                                             st->upstream.Dispose();
                                             o.OnCompleted();
                                           }
                                         },
                                         // The source has ended: dropping its subscription also drops
                                         // the cycle state -> subscription -> these handlers -> state.
                                         [o, st](std::exception_ptr e) {
                                           // Held in a local until the handler returns, since
                                           // releasing it sooner could destroy the closure that is
                                           // running.
                                           const Disposable ended = std::move(st->upstream);
                                           // The comma puts both steps under the if. A stream
                                           // already finished by its count ignores the source's
                                           // own ending, so the observer is not ended twice.
                                           if (!st->done) st->done = true, o.OnError(e);
                                         },
                                         [o, st] {
                                           const Disposable ended = std::move(st->upstream);
                                           if (!st->done) st->done = true, o.OnCompleted();
                                         }});
      st->upstream = d;
      // Return(5).Take(1) is already done here, with its subscription still open because the
      // handler saw an empty upstream.
      if (st->done) d.Dispose();
      return Disposable::Create([st] {
        // Set first, so values the source sends while being disposed are ignored.
        st->done = true;
        st->upstream.Dispose();
      });
    });
  }
  // A source that ends without a value just completes; the missing value is not reported as an
  // error.
  Observable First() const { return Take(1); }
  // Filters before counting, so values that do not match do not use up the single place.
  Observable First(std::function<bool(const T&)> predicate) const { return Where(std::move(predicate)).Take(1); }

  // Drops a value equal to the one before it (the first always passes).
  Observable DistinctUntilChanged() const {
    return Observable([src = *this](Observer<T> o) {
      // An optional tells "nothing yet" apart from a default value, so a leading 0 still passes.
      auto last = std::make_shared<std::optional<T>>();
      return src.Subscribe(Observer<T>{[o, last](const T& v) {
                                         // Compares with the previous value only: 1, 1, 2, 1 gives
                                         // 1, 2, 1.
                                         if (*last && **last == v) return;
                                         *last = v;
                                         o.OnNext(v);
                                       },
                                       o.onError, o.onCompleted});
    });
  }

  // Emits the latest value once frameCount frames have passed without another one (counted at the
  // Update timing); completion first emits a value still held.
  Observable ThrottleFrame(int frameCount) const {
    // Each value restarts the wait by raising the generation, which retires the action queued for
    // the value before it.
    if (frameCount < 0) throw std::out_of_range("frameCount");
    return Observable([src = *this, frameCount](Observer<T> o) {
      struct St {
        std::optional<T> latest;
        int64_t dueFrame = 0;
        uint64_t generation = 0;
        bool disposed = false;
      };
      auto st = std::make_shared<St>();
      auto up = src.Subscribe(Observer<T>{
          [o, st, frameCount](const T& v) {
            st->latest = v;
            // With frameCount 3, a value at frame 10 is due at 13. If another comes at 12, the due
            // frame becomes 15 and only the second value is emitted.
            st->dueFrame = engine::Time::state().frameCount + frameCount;
            const uint64_t gen = ++st->generation;
            auto fire = [o, st, gen] {
              // Returning false ends the queued action; returning true keeps it for a later pass.
              if (st->disposed || gen != st->generation) return false;
              if (engine::Time::state().frameCount < st->dueFrame) return true;
              auto v = std::move(*st->latest);
              // Emptied before the delivery, so a new value pushed by the observer is not wiped
              // afterwards.
              st->latest.reset();
              o.OnNext(v);
              return false;
            };
            // The due frame is the current one, so the value goes out at once, inside the source's
            // delivery.
            if (frameCount == 0) fire();
            else
              task::PlayerLoopHelper::AddAction(task::PlayerLoopTiming::Update, fire);
          },
          [o, st](std::exception_ptr e) {
            ++st->generation;  // the wait under way must not emit the dropped value
            st->latest.reset();
            o.OnError(e);
          },
          [o, st] {
            // Retires the queued action, so a value flushed here is not emitted a second time.
            ++st->generation;
            if (st->latest) {
              auto v = std::move(*st->latest);
              st->latest.reset();
              o.OnNext(v);
            }
            o.OnCompleted();
          }});
      return Disposable::Create([st, up]() mutable {
        // A queued action is not taken out of the player loop; it sees this flag on its next run
        // and ends itself.
        st->disposed = true;
        up.Dispose();
      });
    });
  }

  // Each value with the real time since the one before it.
  Observable<rx::TimeInterval<T>> TimeInterval() const {
    return Observable<rx::TimeInterval<T>>([src = *this](Observer<rx::TimeInterval<T>> o) {
      // Starts the clock at subscription: subscribed at 2.0 s, values at 2.5 s and 4.0 s carry 0.5
      // and 1.5.
      auto last = std::make_shared<double>(engine::Time::realtimeSinceStartupAsDouble());
      return src.Subscribe(Observer<T>{[o, last](const T& v) {
                                         const double now = engine::Time::realtimeSinceStartupAsDouble();
                                         const double d = now - *last;
                                         *last = now;
                                         o.OnNext(rx::TimeInterval<T>{v, std::chrono::duration<double>(d)});
                                       },
                                       o.onError, o.onCompleted});
    });
  }

  // Values of every source as they come; completes once all have.
  static Observable Merge(std::vector<Observable> sources) {
    return Observable([sources](Observer<T> o) {
      // Starts at the full count so that a source finishing inside Subscribe cannot complete the
      // merge before the rest are subscribed. For Return(1) merged with Return(2) it goes 2, 1, 0
      // and completes once.
      auto left = std::make_shared<size_t>(sources.size());
      auto subs = std::make_shared<CompositeDisposable>();
      // With no sources nothing would ever bring the count to zero, so completion is sent here.
      if (sources.empty()) o.OnCompleted();
      for (const auto& s : sources) {
        // When the observer has no error handler, the error is rethrown to whoever delivered it.
        subs->Add(s.Subscribe(Observer<T>{o.onNext, o.onError ? o.onError : [](std::exception_ptr e) { std::rethrow_exception(e); },
                                          [o, left] {
                                            if (--*left == 0) o.OnCompleted();
                                          }}));
      }
      return Disposable::Create([subs] { subs->Dispose(); });
    });
  }
  // This stream is subscribed first, so values it emits on subscription come before the other's.
  Observable Merge(const Observable& other) const { return Merge({*this, other}); }

  Observable<Unit> AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
  }
  // Returns this same object by reference, so the result must not outlive it.
  const Observable& AsObservable() const { return *this; }

 private:
  // The only state of a stream; copying an Observable copies this recipe, not a running
  // subscription.
  SubscribeFn subscribe_;
};

}  // namespace rx
