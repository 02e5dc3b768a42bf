#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "task/OperationCanceledException.h"

namespace task {

// Numbered as the task kit numbers them.
enum class TaskStatus : int32_t { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

// Reports the error of a faulted task nobody observed (default: engine::Debug::LogException).
// Cancellations are not reported.
class TaskScheduler {
 public:
  static void ReportUnobserved(std::exception_ptr e);
  static void SetUnobservedHandler(std::function<void(std::exception_ptr)> handler);
};

template <class T = void>
class Task;

namespace detail {

bool IsCancellation(const std::exception_ptr& e);
bool OnMainThread();
void PostCompletion(std::function<void()> fn);

struct StateBase {
  TaskStatus status = TaskStatus::Pending;
  std::exception_ptr error;
  bool observed = false;
  std::vector<std::function<void()>> continuations;

  StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;
  ~StateBase();

  bool done() const { return status != TaskStatus::Pending; }
  // Runs fn when the task ends (at once when it has).
  void OnDone(std::function<void()> fn);
  // Ends the task with this status and runs the continuations; false when it had already ended.
  bool Finish(TaskStatus s, std::exception_ptr e = nullptr);
  bool Fail(std::exception_ptr e) {
    const TaskStatus s = IsCancellation(e) ? TaskStatus::Canceled : TaskStatus::Faulted;
    return Finish(s, std::move(e));
  }
  void Rethrow() {
    observed = true;
    if (error) std::rethrow_exception(error);
  }
};

template <class T>
struct State : StateBase {
  std::optional<T> value;
  bool SetResult(T v) {
    if (done()) return false;
    value = std::move(v);
    return Finish(TaskStatus::Succeeded);
  }
};
template <>
struct State<void> : StateBase {
  bool SetResult() { return Finish(TaskStatus::Succeeded); }
};

// Awaits a task's state from a coroutine.
template <class T>
struct StateAwaiter {
  std::shared_ptr<State<T>> s;
  bool await_ready() const noexcept { return s->done(); }
  void await_suspend(std::coroutine_handle<> h) { s->OnDone([h] { h.resume(); }); }
  T await_resume() {
    s->Rethrow();
    if constexpr (!std::is_void_v<T>) return std::move(*s->value);
  }
};

template <class X>
struct IsTask : std::false_type {};
template <class U>
struct IsTask<Task<U>> : std::true_type {};

}  // namespace detail

// A handle that completes later: asset handles and the like (`IsDone()` and `OnCompleted(fn)`, which
// calls fn once, at once when already done). A task awaits any such handle, or a pointer to one.
template <class H>
concept CompletionHandle = requires(const H& h, std::function<void()> fn) {
  { h.IsDone() } -> std::convertible_to<bool>;
  const_cast<H&>(h).OnCompleted(fn);
};
template <class H>
concept CompletionHandlePtr = requires(const H& h) {
  { *h };
  requires CompletionHandle<std::remove_cvref_t<decltype(*h)>>;
};

Task<void> AwaitCoroutine(engine::StartedCoroutine c);
Task<void> AwaitCoroutine(engine::Coroutine routine);

namespace detail {

template <class H>
Task<void> AwaitHandle(H handle);

template <class P>
struct PromiseBase {
  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<P> h) noexcept {
      auto s = std::move(h.promise().state);
      std::exception_ptr e = std::move(h.promise().error);
      h.destroy();
      // A task that ends on a worker thread completes on the main thread, at the Update timing.
      if (!OnMainThread()) {
        PostCompletion([s, e] { e ? s->Fail(e) : s->Finish(TaskStatus::Succeeded); });
        return;
      }
      if (e) s->Fail(std::move(e));
      else
        s->Finish(TaskStatus::Succeeded);
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
  std::exception_ptr error;

  template <class A>
  decltype(auto) await_transform(A&& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (IsTask<D>::value) {
      return StateAwaiter<typename D::value_type>{a.state()};
    } else if constexpr (std::is_same_v<D, engine::StartedCoroutine>) {
      return StateAwaiter<void>{AwaitCoroutine(a).state()};
    } else if constexpr (std::is_same_v<D, engine::Coroutine>) {
      return StateAwaiter<void>{AwaitCoroutine(std::move(a)).state()};
    } else if constexpr (CompletionHandle<D> || CompletionHandlePtr<D>) {
      return StateAwaiter<void>{AwaitHandle(D(a)).state()};
    } else if constexpr (requires { ToTask(a); }) {
      return await_transform(ToTask(a));
    } else {
      return std::forward<A>(a);
    }
  }
};

}  // namespace detail

// An asynchronous operation as a C++20 coroutine. It starts at once when called, runs up to its
// first wait, and each wait resumes it on the main thread at a player-loop timing. A Task is a shared
// handle: copies refer to the same operation.
// g++ 12 destroys a lambda temporary twice when it sits in a co_await or co_yield operand and holds
// captures with destructors: name such a lambda (or the wait) before awaiting it.
template <class T>
class Task {
 public:
  using value_type = T;
  struct promise_type;

  Task() = default;
  explicit Task(std::shared_ptr<detail::State<T>> s) : s_(std::move(s)) {}

  TaskStatus Status() const { return state()->status; }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  const std::shared_ptr<detail::State<T>>& state() const {
    if (!s_) {
      // A default task has completed (with a default value).
      s_ = std::make_shared<detail::State<T>>();
      if constexpr (std::is_void_v<T>) s_->SetResult();
      else if constexpr (std::is_default_constructible_v<T>) s_->SetResult(T{});
    }
    return s_;
  }
  // The result of a task that succeeded; rethrows the error of one that failed.
  decltype(auto) GetResult() const {
    if (!IsCompleted()) throw std::logic_error("The task has not completed.");
    state()->Rethrow();
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*s_->value);
  }

  // Nobody awaits this task: an error it ends with is reported as unobserved.
  void Forget() const {
    auto s = state();
    s->observed = true;
    s->OnDone([w = std::weak_ptr<detail::State<T>>(s)] {
      auto st = w.lock();
      if (st && st->status == TaskStatus::Faulted) TaskScheduler::ReportUnobserved(st->error);
    });
  }
  // Calls fn when the task ends (however it ends).
  void ContinueWith(std::function<void()> fn) const { state()->OnDone(std::move(fn)); }

  // The task as an engine coroutine that ends when it does (an error is rethrown from it).
  engine::Coroutine ToCoroutine() const;

  detail::StateAwaiter<T> operator co_await() const { return {state()}; }

 private:
  mutable std::shared_ptr<detail::State<T>> s_;
};

template <class T>
struct Task<T>::promise_type : detail::PromiseBase<promise_type> {
  std::shared_ptr<detail::State<T>> state = std::make_shared<detail::State<T>>();
  Task get_return_object() { return Task(state); }
  void return_value(T v) { state->value = std::move(v); }
};

template <>
struct Task<void>::promise_type : detail::PromiseBase<promise_type> {
  std::shared_ptr<detail::State<void>> state = std::make_shared<detail::State<void>>();
  Task get_return_object() { return Task(state); }
  void return_void() {}
};

namespace detail {
// Takes the state by value: the routine starts later, when the engine steps it.
template <class T>
engine::Coroutine StateToCoroutine(std::shared_ptr<State<T>> s) {
  if (!s->done()) {
    // A named instruction: g++ 12 mishandles a temporary with a capturing lambda in a co_yield.
    engine::WaitUntil until([s] { return s->done(); });
    co_yield until;
  }
  s->Rethrow();
}
}  // namespace detail

template <class T>
engine::Coroutine Task<T>::ToCoroutine() const {
  return detail::StateToCoroutine<T>(state());
}

// Ready-made tasks.
inline Task<void> CompletedTask() {
  auto s = std::make_shared<detail::State<void>>();
  s->SetResult();
  return Task<void>(s);
}
template <class T>
Task<T> FromResult(T value) {
  auto s = std::make_shared<detail::State<T>>();
  s->SetResult(std::move(value));
  return Task<T>(s);
}
template <class T = void>
Task<T> FromException(std::exception_ptr e) {
  auto s = std::make_shared<detail::State<T>>();
  s->Fail(std::move(e));
  return Task<T>(s);
}
template <class T = void>
Task<T> FromCanceled(CancellationToken token = {}) {
  return FromException<T>(std::make_exception_ptr(OperationCanceledException(std::move(token))));
}

namespace detail {
template <class H>
Task<void> AwaitHandle(H handle) {
  auto s = std::make_shared<State<void>>();
  auto hook = [&s](auto& h) {
    if (h.IsDone()) s->SetResult();
    else
      h.OnCompleted([s] { s->SetResult(); });
  };
  if constexpr (CompletionHandle<H>) hook(handle);
  else hook(*handle);
  return Task<void>(s);
}
}  // namespace detail

}  // namespace task
