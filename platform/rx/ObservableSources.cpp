/*
 * Turns the player loop into streams of counts. Both factories hand detail::EveryFrame a step to
 * run at a timing, and the step's result decides whether it runs again. The counters are made
 * inside the subscribe function, so each subscription counts from 0 on its own.
 */
#include "rx/ObservableSources.h"

#include "engine/core/Time.h"

namespace rx {

namespace {
constexpr double kTolerance = 1e-6;  // absorbs the rounding of single-precision frame times
int64_t Frame() { return engine::Time::state().frameCount; }
}  // namespace

Disposable detail::EveryFrame(task::PlayerLoopTiming timing, std::function<bool()> fn) {
  auto alive = std::make_shared<bool>(true);
  // The first check keeps fn from running after a disposal; the second drops the action in the
  // same run when fn itself led to the disposal.
  task::PlayerLoopHelper::AddAction(timing, [alive, fn = std::move(fn)] { return *alive && fn() && *alive; });
  return Disposable::Create([alive] { *alive = false; });
}

Observable<int64_t> EveryTiming(task::PlayerLoopTiming timing) {
  return Observable<int64_t>([timing](Observer<int64_t> o) {
    const int64_t start = Frame();
    const bool fixed = timing == task::PlayerLoopTiming::FixedUpdate || timing == task::PlayerLoopTiming::LastFixedUpdate;
    auto count = std::make_shared<int64_t>(0);
    return detail::EveryFrame(timing, [o, start, fixed, count] {
      // Subscribed in frame 10, an Update stream skips frame 10 and sends 0 in frame 11. Fixed
      // timings skip nothing: their next step sends 0, even within the same frame.
      if (!fixed && Frame() == start) return true;
      o.OnNext((*count)++);
      return true;
    });
  });
}

Observable<int64_t> EveryUpdate() { return EveryTiming(task::PlayerLoopTiming::Update); }
Observable<int64_t> EveryFixedUpdate() { return EveryTiming(task::PlayerLoopTiming::FixedUpdate); }
Observable<int64_t> EveryLateUpdate() { return EveryTiming(task::PlayerLoopTiming::PostLateUpdate); }

Observable<int64_t> TimerSeconds(double dueTime, std::optional<double> period) {
  if (period && *period < 0) throw std::out_of_range("period");
  return Observable<int64_t>([dueTime, period](Observer<int64_t> o) {
    struct St {
      double elapsed = 0;
      double target = 0;
      int64_t count = 0;
      int64_t lastFrame = 0;
    };
    auto st = std::make_shared<St>();
    st->target = std::max(0.0, dueTime);
    st->lastFrame = Frame();
    return detail::EveryFrame(task::PlayerLoopTiming::Update, [o, st, period] {
      if (Frame() == st->lastFrame) return true;
      st->elapsed += engine::Time::deltaTime();
      // A frame time of 0.7f adds about 0.69999999, which still meets a target of 0.7 thanks to
      // the tolerance.
      if (st->elapsed + kTolerance < st->target) return true;
      o.OnNext(st->count++);
      if (!period) {
        o.OnCompleted();
        return false;
      }
      st->elapsed = 0;
      // A period of 0 is allowed and sends a value at every later Update run.
      st->target = *period;
      return true;
    });
  });
}

}  // namespace rx
