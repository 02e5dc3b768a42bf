#pragma once
#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace addressables {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

template <class TObject = void>
class AsyncOperationHandle;

namespace detail {

// The result type of a handle of TObject: a Ref for engine objects, the value itself otherwise.
template <class T>
struct ResultOf {
  using type = T;
};
template <class T>
  requires std::is_base_of_v<engine::Object, T>
struct ResultOf<T> {
  using type = engine::Ref<T>;
};

// One operation of the asset stand-in, shared by its handles. It completes through the player loop
// (or at once in WaitForCompletion) and calls its completion callbacks once.
class OperationBase : public std::enable_shared_from_this<OperationBase> {
 public:
  virtual ~OperationBase() = default;
  virtual std::any AnyResult() const = 0;
  virtual void SetAnyResult(const std::any& value) = 0;
  // The result when it is an engine object, else null.
  virtual engine::Object* ResultObject() const { return nullptr; }

  // Advances the operation; `force` finishes it now. Returns true once it is done.
  std::function<bool(OperationBase& self, bool force)> step;
  // Runs when the last reference is released.
  std::function<void(OperationBase& self)> onRelease;

  std::string debugName;
  AsyncOperationStatus status = AsyncOperationStatus::None;
  std::exception_ptr exception;
  bool done = false;
  bool forcing = false;
  int refCount = 1;
  float percent = 0.0f;
  std::vector<std::function<void()>> callbacks;

  // Marks the operation done (failed when e is set) and runs the callbacks.
  void Finish(std::exception_ptr e);
  void OnCompleted(std::function<void()> fn);
  // Finishes the operation now; false when it cannot be (then a warning is logged).
  bool Force();
  void Acquire() { ++refCount; }
  void Release();
};

template <class R>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};

template <class R>
class Operation final : public OperationBase {
 public:
  R result{};
  std::any AnyResult() const override { return result; }
  engine::Object* ResultObject() const override {
    if constexpr (IsRef<R>::value) {
      auto* p = result.get();
      if constexpr (std::is_base_of_v<engine::Object, std::remove_pointer_t<decltype(p)>>)
        return p;
      else
        return dynamic_cast<engine::Object*>(p);
    } else {
      return nullptr;
    }
  }
  void SetAnyResult(const std::any& value) override {
    if (const R* r = std::any_cast<R>(&value)) result = *r;
  }
};

template <>
class Operation<void> final : public OperationBase {
 public:
  std::any result;
  std::any AnyResult() const override { return result; }
  void SetAnyResult(const std::any& value) override { result = value; }
};

// Waits in an engine coroutine until the handle is done.
class HandleWait final : public engine::CustomYieldInstruction {
 public:
  explicit HandleWait(std::shared_ptr<OperationBase> op) : op_(std::move(op)) {}
  bool keepWaiting() override { return op_ && !op_->done && op_->refCount > 0; }

 private:
  std::shared_ptr<OperationBase> op_;
};

// The completion event of a handle of type H: each handler added runs once, with the handle.
template <class H>
class CompletedEvent {
 public:
  explicit CompletedEvent(std::shared_ptr<OperationBase> op) : op_(std::move(op)) {}
  void operator+=(std::function<void(H)> fn) const {
    if (!fn || !op_) return;
    auto op = op_;
    op_->OnCompleted([op, fn = std::move(fn)] { fn(H(op)); });
  }

 private:
  std::shared_ptr<OperationBase> op_;
};

// What handles of every result type share.
class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(std::shared_ptr<OperationBase> op) : op_(std::move(op)) {}

  // True while the operation has not been released.
  bool IsValid() const { return op_ && op_->refCount > 0; }
  bool IsDone() const { return op_ && (op_->done || op_->refCount <= 0); }
  AsyncOperationStatus Status() const { return IsValid() ? op_->status : AsyncOperationStatus::None; }
  std::exception_ptr OperationException() const { return IsValid() ? op_->exception : nullptr; }
  float PercentComplete() const { return IsValid() ? (op_->done ? 1.0f : op_->percent) : 0.0f; }
  std::string DebugName() const { return IsValid() ? op_->debugName : std::string("InvalidHandle"); }
  int ReferenceCount() const { return IsValid() ? op_->refCount : 0; }

  // The task kit's await: fn runs once when the operation is done (at once when it already is).
  void OnCompleted(std::function<void()> fn) const {
    if (!op_ || op_->refCount <= 0) {
      if (fn) fn();
      return;
    }
    op_->OnCompleted(std::move(fn));
  }
  // Yielded from an engine coroutine: waits until done.
  std::shared_ptr<engine::CustomYieldInstruction> ToYieldInstruction() const {
    return std::make_shared<HandleWait>(op_);
  }
  operator std::shared_ptr<engine::CustomYieldInstruction>() const { return ToYieldInstruction(); }

  const std::shared_ptr<OperationBase>& operation() const { return op_; }
  bool operator==(const HandleBase& o) const { return op_ == o.op_; }

 protected:
  void Wait() const {
    if (IsValid() && !op_->done) op_->Force();
  }
  std::shared_ptr<OperationBase> op_;
};

}  // namespace detail

// A handle of an operation whose result is TObject (a Ref<TObject> for engine object types).
template <class TObject>
class AsyncOperationHandle : public detail::HandleBase {
 public:
  using ResultType = typename detail::ResultOf<TObject>::type;

  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<detail::OperationBase> op) : HandleBase(std::move(op)) {}

  // The result; empty until it succeeded.
  const ResultType& Result() const {
    static const ResultType none{};
    if (!IsValid()) return none;
    if (auto* typed = dynamic_cast<detail::Operation<ResultType>*>(op_.get())) return typed->result;
    return none;
  }
  // Finishes the operation now (loading synchronously) and returns its result.
  const ResultType& WaitForCompletion() const {
    Wait();
    return Result();
  }

  // Completion callbacks: handle.Completed() += [](AsyncOperationHandle<T> h) { ... };
  detail::CompletedEvent<AsyncOperationHandle> Completed() const { return detail::CompletedEvent<AsyncOperationHandle>(op_); }

  // Another reference to the operation; each one is released once.
  AsyncOperationHandle Acquire() const {
    if (IsValid()) op_->Acquire();
    return *this;
  }
  operator AsyncOperationHandle<>() const;
};

// A handle whose result type is not known here.
template <>
class AsyncOperationHandle<void> : public detail::HandleBase {
 public:
  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<detail::OperationBase> op) : HandleBase(std::move(op)) {}

  std::any Result() const { return IsValid() ? op_->AnyResult() : std::any(); }
  std::any WaitForCompletion() const {
    Wait();
    return Result();
  }
  // The typed handle of the same operation (its result reads empty when the type is another).
  template <class T>
  AsyncOperationHandle<T> Convert() const {
    return AsyncOperationHandle<T>(op_);
  }
  detail::CompletedEvent<AsyncOperationHandle> Completed() const { return detail::CompletedEvent<AsyncOperationHandle>(op_); }
  AsyncOperationHandle Acquire() const {
    if (IsValid()) op_->Acquire();
    return *this;
  }
};

template <class TObject>
AsyncOperationHandle<TObject>::operator AsyncOperationHandle<>() const {
  return AsyncOperationHandle<>(op_);
}

}  // namespace addressables
