#pragma once
#include <exception>
#include <functional>

namespace rx {

// What a subscriber gives a stream. A missing error handler rethrows the error to the sender.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  std::function<void()> onCompleted;

  void OnNext(const T& v) const {
    if (onNext) onNext(v);
  }
  void OnError(std::exception_ptr e) const {
    if (onError) onError(e);
    else
      std::rethrow_exception(e);
  }
  void OnCompleted() const {
    if (onCompleted) onCompleted();
  }
};

}  // namespace rx
