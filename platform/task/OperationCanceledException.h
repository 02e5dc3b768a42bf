#pragma once
#include <stdexcept>

#include "task/CancellationToken.h"

namespace task {

// Thrown by an operation that was cancelled; a task that ends with it is Canceled, not Faulted.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
  explicit OperationCanceledException(CancellationToken token)
      : std::runtime_error("The operation was canceled."), token_(std::move(token)) {}
  const CancellationToken& Token() const { return token_; }

 private:
  CancellationToken token_;
};

}  // namespace task
