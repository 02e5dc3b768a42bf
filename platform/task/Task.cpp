/*
 * Ends task states and routes their errors. Finish moves a state out of Pending once and runs the
 * waiting continuations, while OnDone calls late arrivals at once. A faulted state destroyed
 * unobserved is reported to the handler, or logged when none is set.
 */
#include "task/Task.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "task/PlayerLoopHelper.h"

namespace task {

namespace {
std::function<void(std::exception_ptr)>& unobservedHandler() {
  static std::function<void(std::exception_ptr)> h;
  return h;
}
}  // namespace

void TaskScheduler::ReportUnobserved(std::exception_ptr e) {
  if (!e || detail::IsCancellation(e)) return;
  if (auto& h = unobservedHandler()) {
    engine::Player::Guard([&] { h(e); });
    return;
  }
  engine::Debug::LogException(e);
}

void TaskScheduler::SetUnobservedHandler(std::function<void(std::exception_ptr)> handler) {
  unobservedHandler() = std::move(handler);
}

namespace detail {

bool IsCancellation(const std::exception_ptr& e) {
  if (!e) return false;
  // An exception_ptr does not expose its type, so the error is rethrown and caught here; classes
  // derived from OperationCanceledException match too.
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool OnMainThread() { return PlayerLoopHelper::IsMainThread(); }

void PostCompletion(std::function<void()> fn) {
  PlayerLoopHelper::PostToMainThread(PlayerLoopTiming::Update, std::move(fn));
}

StateBase::~StateBase() {
  if (status == TaskStatus::Faulted && !observed) TaskScheduler::ReportUnobserved(error);
}

void StateBase::OnDone(std::function<void()> fn) {
  if (done()) {
    fn();
    return;
  }
  continuations.push_back(std::move(fn));
}

bool StateBase::Finish(TaskStatus s, std::exception_ptr e) {
  if (done()) return false;
  status = s;
  error = std::move(e);
  // With the status set and the list moved out, a continuation that calls OnDone runs its function
  // immediately instead of growing the vector being walked.
  auto list = std::move(continuations);
  continuations.clear();
  for (auto& fn : list) engine::Player::Guard(fn);
  return true;
}

}  // namespace detail

}  // namespace task
