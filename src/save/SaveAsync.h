#pragma once

// The save service's hand-over between the main thread and a worker. File work runs on a worker
// thread; its result reaches the main thread at the Update timing of a later frame.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane::save_async {

namespace detail {

template <class T>
struct State {
  bool done = false;
  std::optional<T> value;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;

  bool Finish() {
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& fn : pending) fn();
    return true;
  }
};

// Runs fn on the main thread at the next Update timing (safe to call from any thread).
void PostToMainThread(std::function<void()> fn);
// Starts work on a new worker thread.
void RunDetached(std::function<void()> work);

}  // namespace detail

// A shared handle to an operation that completes on the main thread.
template <class T>
class Task {
 public:
  using value_type = T;

  Task() = default;
  explicit Task(std::shared_ptr<detail::State<T>> s) : s_(std::move(s)) {}

  bool IsCompleted() const { return s_ && s_->done; }
  // The result; rethrows the operation's error. std::logic_error while it runs.
  const T& GetResult() const {
    if (!IsCompleted()) throw std::logic_error("The task has not completed.");
    if (s_->error) std::rethrow_exception(s_->error);
    return *s_->value;
  }
  // Calls fn when the operation ends, at once when it has.
  void ContinueWith(std::function<void()> fn) const {
    if (!s_) throw std::logic_error("The task is empty.");
    if (s_->done) fn();
    else
      s_->continuations.push_back(std::move(fn));
  }

 private:
  std::shared_ptr<detail::State<T>> s_;
};

template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : s_(std::make_shared<detail::State<T>>()) {}

  save_async::Task<T> Task() const { return save_async::Task<T>(s_); }
  bool TrySetResult(T value) const {
    if (s_->done) return false;
    s_->value = std::move(value);
    s_->done = true;
    return s_->Finish();
  }
  bool TrySetException(std::exception_ptr e) const {
    if (s_->done) return false;
    s_->error = std::move(e);
    s_->done = true;
    return s_->Finish();
  }

 private:
  std::shared_ptr<detail::State<T>> s_;
};

template <class T>
Task<T> FromResult(T value) {
  TaskCompletionSource<T> source;
  source.TrySetResult(std::move(value));
  return source.Task();
}

// Runs fn on a worker; the task ends on the main thread with fn's result or error.
template <class F, class R = std::invoke_result_t<F>>
Task<R> RunOnThreadPool(F fn) {
  TaskCompletionSource<R> source;
  detail::RunDetached([source, fn = std::move(fn)]() mutable {
    std::function<void()> finish;
    try {
      finish = [source, v = std::make_shared<R>(fn())] { source.TrySetResult(std::move(*v)); };
    } catch (...) {
      finish = [source, e = std::current_exception()] { source.TrySetException(e); };
    }
    detail::PostToMainThread(std::move(finish));
  });
  return source.Task();
}

// Calls fn on the main thread once about the given time has passed (at least one frame later).
void AfterDelay(int milliseconds, std::function<void()> fn);

}  // namespace orvane::save_async
