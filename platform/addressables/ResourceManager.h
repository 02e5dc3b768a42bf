#pragma once
#include <functional>
#include <memory>
#include <string>

#include "addressables/AsyncOperationHandle.h"
#include "addressables/Exceptions.h"

namespace addressables {

namespace detail {
void Track(std::shared_ptr<OperationBase> op);
}

// The resource manager's own operations: completed operations and chains.
class ResourceManager {
 public:
  // An operation that is done already: succeeded with the result, or failed with the error text.
  template <class T>
  static AsyncOperationHandle<T> CreateCompletedOperation(const typename detail::ResultOf<T>::type& result,
                                                          const std::string& errorMsg) {
    auto op = std::make_shared<detail::Operation<typename detail::ResultOf<T>::type>>();
    op->debugName = "CompletedOperation";
    op->result = result;
    op->Finish(errorMsg.empty() ? nullptr : std::make_exception_ptr(OperationException(errorMsg)));
    return AsyncOperationHandle<T>(op);
  }

  // An operation that waits for `dependency`, then for the operation that `callback` starts from
  // it, and takes that one's status and result. Releasing the chain releases both.
  template <class T, class D>
  static AsyncOperationHandle<T> CreateChainOperation(
      const AsyncOperationHandle<D>& dependency,
      std::function<AsyncOperationHandle<T>(const AsyncOperationHandle<D>&)> callback) {
    using R = typename detail::ResultOf<T>::type;
    auto op = std::make_shared<detail::Operation<R>>();
    op->debugName = "ChainOperation<" + dependency.DebugName() + ">";
    auto dep = dependency.Acquire();
    auto inner = std::make_shared<AsyncOperationHandle<T>>();
    auto started = std::make_shared<bool>(false);
    op->step = [dep, inner, started, callback](detail::OperationBase& self, bool force) {
      if (force) dep.WaitForCompletion();
      if (!dep.IsDone()) return false;
      if (!*started) {
        *started = true;
        *inner = callback(dep);
      }
      if (force) inner->WaitForCompletion();
      if (!inner->IsDone()) return false;
      auto& me = static_cast<detail::Operation<R>&>(self);
      me.result = inner->Result();
      std::exception_ptr e = inner->OperationException();
      if (!e && inner->Status() != AsyncOperationStatus::Succeeded)
        e = std::make_exception_ptr(OperationException("chained operation did not succeed"));
      me.Finish(e);
      return true;
    };
    op->onRelease = [dep, inner](detail::OperationBase&) {
      if (dep.IsValid()) dep.operation()->Release();
      if (inner->IsValid()) inner->operation()->Release();
    };
    detail::Track(op);
    return AsyncOperationHandle<T>(op);
  }
};

}  // namespace addressables
