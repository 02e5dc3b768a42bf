/*
 * Lets ordinary code decide how a task ends: the handles share one state, so the first TrySet call
 * to end it wins and later ones return false.
 */
#pragma once
#include <memory>

#include "task/Task.h"

namespace task {

// A task completed by hand.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : s_(std::make_shared<detail::State<T>>()) {}

  ::task::Task<T> Task() const { return ::task::Task<T>(s_); }
  TaskStatus GetStatus() const { return s_->status; }

  // Takes no argument when T is void, otherwise the one value.
  template <class... A>
  bool TrySetResult(A&&... value) {
    return s_->SetResult(std::forward<A>(value)...);
  }
  bool TrySetException(std::exception_ptr e) { return s_->Fail(std::move(e)); }
  bool TrySetCanceled(CancellationToken token = {}) {
    return s_->Fail(std::make_exception_ptr(OperationCanceledException(std::move(token))));
  }

 private:
  std::shared_ptr<detail::State<T>> s_;
};

}  // namespace task
