#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Time.h"
#include "rx/Observable.h"
#include "task/PlayerLoopHelper.h"

namespace rx {

// The kit's DelayFrame operator: each value (and the completion) of the source delivered frameCount
// frames later, at the timing; errors pass at once. Values keep their order; ending the subscription
// drops what is still waiting.
template <class T>
Observable<T> DelayFrame(const Observable<T>& source, int frameCount,
                         task::PlayerLoopTiming timing = task::PlayerLoopTiming::Update) {
  if (frameCount < 0) throw std::out_of_range("frameCount");
  return Observable<T>([source, frameCount, timing](Observer<T> o) {
    auto disposed = std::make_shared<bool>(false);
    auto later = [disposed, frameCount, timing](std::function<void()> deliver) {
      if (frameCount == 0) {
        deliver();
        return;
      }
      const int64_t due = engine::Time::state().frameCount + frameCount;
      task::PlayerLoopHelper::AddAction(timing, [disposed, due, deliver = std::move(deliver)] {
        if (*disposed) return false;
        if (engine::Time::state().frameCount < due) return true;
        deliver();
        return false;
      });
    };
    auto up = source.Subscribe(Observer<T>{[o, later](const T& v) { later([o, v] { o.OnNext(v); }); },
                                           [o](std::exception_ptr e) { o.OnError(e); },
                                           [o, later] { later([o] { o.OnCompleted(); }); }});
    return Disposable::Create([disposed, up]() mutable {
      *disposed = true;
      up.Dispose();
    });
  });
}

}  // namespace rx
