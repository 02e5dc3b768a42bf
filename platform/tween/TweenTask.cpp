/*
 * Turns a tween into an awaitable task. One shared task state links the tween's end listener,
 * which sets the result, with the token's callback, which cancels the await, ends the tween or
 * does both. Cases that need no waiting are settled first, before any listener is added.
 */
#include "tween/TweenTask.h"

namespace tween {

task::Task<void> ToTask(const TweenPtr& tween, TweenCancelBehaviour behaviour, task::CancellationToken token) {
  auto s = std::make_shared<task::detail::State<void>>();
  auto cancel = [s, token] { s->Fail(std::make_exception_ptr(task::OperationCanceledException(token))); };
  if (token.IsCancellationRequested()) {
    cancel();
    return task::Task<void>(s);
  }
  if (!tween || !tween->IsActive() || tween->IsComplete()) {
    s->SetResult();
    return task::Task<void>(s);
  }
  // A weak pointer keeps the token's registration from holding the tween alive.
  std::weak_ptr<Tween> weak = tween;
  tween->AddEndListener([s] { s->SetResult(); });
  auto reg = std::make_shared<task::CancellationTokenRegistration>(token.Register([weak, s, behaviour, cancel] {
    auto t = weak.lock();
    using B = TweenCancelBehaviour;
    const bool cancelAwait = behaviour == B::CancelAwait || behaviour == B::KillAndCancelAwait ||
                             behaviour == B::KillWithCompleteCallbackAndCancelAwait ||
                             behaviour == B::CompleteAndCancelAwait ||
                             behaviour == B::CompleteWithSequenceCallbackAndCancelAwait;
    // The cancellation must be recorded before the tween is killed or completed, because ending
    // the tween can run the end listener, which would set a normal result first.
    if (cancelAwait) cancel();
    if (!t) return;
    switch (behaviour) {
      case B::Kill:
      case B::KillAndCancelAwait:
        t->Kill(false);
        break;
      case B::KillWithCompleteCallback:
      case B::KillWithCompleteCallbackAndCancelAwait:
        t->Kill(true);
        break;
      case B::Complete:
      case B::CompleteWithSequenceCallback:
      case B::CompleteAndCancelAwait:
      case B::CompleteWithSequenceCallbackAndCancelAwait:
        t->Complete();
        break;
      case B::CancelAwait:
        break;
    }
    if (!cancelAwait && !t->IsActive()) s->SetResult();
  }));
  // Once the task is done by either route, the callback is taken off the token.
  s->OnDone([reg] { reg->Dispose(); });
  return task::Task<void>(s);
}

}  // namespace tween
