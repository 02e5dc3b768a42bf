#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace localization {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

// Runs the work of pending operations through the player loop (at the next frame's early update).
class OperationQueue {
 public:
  static void Enqueue(std::function<void()> step);
  // Runs every queued step now (the hook does this each frame).
  static void Drain();
};

// An asynchronous operation of the localization system: it completes through the player loop, or at
// once when waited for. Copies share one operation.
template <class T>
class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;

  // A pending operation whose work runs at the next frame (or when waited for).
  static AsyncOperationHandle Start(std::function<T()> work) {
    AsyncOperationHandle h;
    h.op_ = std::make_shared<Op>();
    h.op_->work = std::move(work);
    std::weak_ptr<Op> weak = h.op_;
    OperationQueue::Enqueue([weak] {
      if (auto op = weak.lock()) Run(*op);
    });
    return h;
  }
  static AsyncOperationHandle FromResult(T result) {
    AsyncOperationHandle h;
    h.op_ = std::make_shared<Op>();
    h.op_->result = std::move(result);
    h.op_->status = AsyncOperationStatus::Succeeded;
    h.op_->done = true;
    return h;
  }

  bool IsValid() const { return op_ != nullptr; }
  bool IsDone() const { return op_ && op_->done; }
  AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
  float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
  const T& Result() const {
    if (!op_) throw std::logic_error("Attempting to use an invalid operation handle");
    return op_->result;
  }
  std::exception_ptr OperationException() const { return op_ ? op_->error : nullptr; }
  // Runs the work now if it has not run, and gives the result.
  const T& WaitForCompletion() {
    if (!op_) throw std::logic_error("Attempting to use an invalid operation handle");
    Run(*op_);
    return op_->result;
  }
  // Called once the operation completes (at once when it already has).
  void Completed(std::function<void(const AsyncOperationHandle&)> fn) {
    if (!op_ || !fn) return;
    if (op_->done) {
      fn(*this);
      return;
    }
    op_->completed.push_back([fn, h = *this] { fn(h); });
  }
  bool operator==(const AsyncOperationHandle& o) const { return op_ == o.op_; }

 private:
  struct Op {
    std::function<T()> work;
    T result{};
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::exception_ptr error;
    bool done = false, running = false;
    std::vector<std::function<void()>> completed;
  };
  static void Run(Op& op) {
    if (op.done || op.running) return;
    op.running = true;
    try {
      op.result = op.work ? op.work() : T{};
      op.status = AsyncOperationStatus::Succeeded;
    } catch (...) {
      op.error = std::current_exception();
      op.status = AsyncOperationStatus::Failed;
    }
    op.work = nullptr;
    op.done = true;
    op.running = false;
    auto callbacks = std::move(op.completed);
    for (auto& c : callbacks) c();
  }
  std::shared_ptr<Op> op_;
};

}  // namespace localization
