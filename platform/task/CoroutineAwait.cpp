#include "engine/core/Coroutine.h"
#include "task/PlayerLoopHelper.h"
#include "task/Task.h"

namespace task {

// An engine coroutine ends inside the coroutine pass after Update; the task sees it at the Update timing.
Task<void> AwaitCoroutine(engine::StartedCoroutine c) {
  auto s = std::make_shared<detail::State<void>>();
  if (!c || c->finished()) {
    s->SetResult();
    return Task<void>(s);
  }
  PlayerLoopHelper::AddAction(PlayerLoopTiming::Update, [s, c] {
    if (!c->finished()) return true;
    s->SetResult();
    return false;
  });
  return Task<void>(s);
}

Task<void> AwaitCoroutine(engine::Coroutine routine) {
  return AwaitCoroutine(engine::CoroutineScheduler::Start(nullptr, std::move(routine)));
}

}  // namespace task
