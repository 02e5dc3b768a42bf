#pragma once
#include <memory>

#include "task/CancellationToken.h"
#include "task/OperationCanceledException.h"
#include "task/Task.h"

namespace task {

// A task that ends as the source does, or with a cancellation as soon as the token is cancelled;
// the source itself is not cancelled and runs on (its end is then ignored).
inline Task<void> AttachExternalCancellation(Task<void> source, CancellationToken token) {
  auto s = std::make_shared<detail::State<void>>();
  auto child = source.state();
  child->observed = true;
  if (token.IsCancellationRequested()) {
    s->Fail(std::make_exception_ptr(OperationCanceledException(token)));
    return Task<void>(s);
  }
  auto registration = std::make_shared<CancellationTokenRegistration>(
      token.Register([s, token] { s->Fail(std::make_exception_ptr(OperationCanceledException(token))); }));
  child->OnDone([s, child, registration] {
    registration->Dispose();
    if (child->status == TaskStatus::Succeeded) s->SetResult();
    else s->Fail(child->error);
  });
  return Task<void>(s);
}

}  // namespace task
