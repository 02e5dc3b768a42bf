#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "rx/Observable.h"
#include "task/PlayerLoopTiming.h"

namespace rx {

// Streams made from the frame loop and the clock (the engine kit's Observable.EveryUpdate() and the
// like are rx::EveryUpdate() here). Each counts from the frame after the subscription.

// The count of frames since the subscription (0, 1, ...): at the Update timing (after Update), in each
// fixed step, after LateUpdate, or at any timing.
Observable<int64_t> EveryUpdate();
Observable<int64_t> EveryFixedUpdate();
Observable<int64_t> EveryLateUpdate();
Observable<int64_t> EveryTiming(task::PlayerLoopTiming timing);

// 0 once dueTime of scaled time has passed, then completion; with a period, 0, 1, ... every period
// after that (a new period counts from the frame of the value before). Counted at the Update timing.
Observable<int64_t> TimerSeconds(double dueTime, std::optional<double> period = std::nullopt);
template <class Rep, class Period>
Observable<int64_t> Timer(std::chrono::duration<Rep, Period> dueTime) {
  return TimerSeconds(std::chrono::duration<double>(dueTime).count());
}
template <class Rep, class Period, class Rep2, class Period2>
Observable<int64_t> Timer(std::chrono::duration<Rep, Period> dueTime, std::chrono::duration<Rep2, Period2> period) {
  return TimerSeconds(std::chrono::duration<double>(dueTime).count(), std::chrono::duration<double>(period).count());
}
template <class Rep, class Period>
Observable<int64_t> Interval(std::chrono::duration<Rep, Period> period) {
  return Timer(period, period);
}

template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
  return Observable<T>::Merge(std::move(sources));
}
template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
  return Observable<T>::Merge({first, Observable<T>(more)...});
}

namespace detail {
// Runs fn at every run of the timing until it returns false or the subscription ends.
Disposable EveryFrame(task::PlayerLoopTiming timing, std::function<bool()> fn);
}  // namespace detail

// Reads the selector now and at every Update timing after, emitting each value that differs from the
// last one emitted (the first at once). With a target, completes once the target is destroyed.
template <class R>
Observable<R> ObserveEveryValueChanged(std::function<R()> selector, const engine::Object* target = nullptr) {
  std::shared_ptr<engine::detail::Liveness> live = target ? target->liveness() : nullptr;
  return Observable<R>([selector, live](Observer<R> o) {
    if (live && !live->alive) {
      o.OnCompleted();
      return Disposable();
    }
    auto last = std::make_shared<R>(selector());
    o.OnNext(*last);
    return detail::EveryFrame(task::PlayerLoopTiming::Update, [o, selector, live, last] {
      if (live && !live->alive) {
        o.OnCompleted();
        return false;
      }
      R now = selector();
      if (!(now == *last)) {
        *last = now;
        o.OnNext(now);
      }
      return true;
    });
  });
}
template <class Target, class F, class R = std::decay_t<std::invoke_result_t<F, Target&>>>
  requires std::is_base_of_v<engine::Object, Target>
Observable<R> ObserveEveryValueChanged(Target* target, F selector) {
  if (!target) throw std::invalid_argument("target");
  const engine::Ref<Target> ref(target);
  return ObserveEveryValueChanged<R>([ref, selector]() -> R { return selector(*ref.get()); }, target);
}

}  // namespace rx
