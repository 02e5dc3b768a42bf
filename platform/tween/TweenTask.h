#pragma once
#include "task/Task.h"
#include "tween/Tween.h"

namespace tween {

// What cancelling the await does to the tween; the *AndCancelAwait forms also end the await with
// a cancellation (the others let it finish normally once the tween is killed or completed).
enum class TweenCancelBehaviour : int32_t {
  Kill = 0,
  KillWithCompleteCallback = 1,
  Complete = 2,
  CompleteWithSequenceCallback = 3,
  CancelAwait = 4,
  KillAndCancelAwait = 5,
  KillWithCompleteCallbackAndCancelAwait = 6,
  CompleteAndCancelAwait = 7,
  CompleteWithSequenceCallbackAndCancelAwait = 8,
};

// A task that ends when the tween completes or is killed (a task may also co_await a tween directly). A cancelled token acts at once: with Kill
// the value stays where it was.
task::Task<void> ToTask(const TweenPtr& tween, TweenCancelBehaviour behaviour = TweenCancelBehaviour::Kill,
                        task::CancellationToken token = {});

}  // namespace tween
