/*
 * Runs started coroutines from one yield to the next on behalf of the player loop. Start steps a
 * routine at once and lists it only if it is still waiting. Each phase of the frame then walks
 * that shared list, asks whether the wait is over and resumes through Step. Step records the new
 * wait in the handle, which Ready reads later. Finish releases the routine and at once resumes the
 * coroutines that were waiting for it. Handles leave the list only at the end of a phase.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {
auto& running() { return detail::world().coroutines; }

bool OwnerGone(const CoroutineHandle& c, MonoBehaviour* owner, const std::shared_ptr<detail::Liveness>& live) {
  (void)c;
  if (!owner) return false;
  // The liveness record is tested before the owner pointer is followed, because the pointer may
  // outlive its object. An inactive game object counts as gone, so its coroutines end at their
  // next step and do not pause; the behaviour's enabled flag is not looked at.
  return !live || !live->alive || !owner->gameObjectPtr() || !owner->gameObjectPtr()->activeInHierarchy();
}
}  // namespace

StartedCoroutine CoroutineScheduler::Start(MonoBehaviour* owner, Coroutine routine) {
  auto c = std::make_shared<CoroutineHandle>();
  c->owner_ = owner;
  if (owner) c->ownerLive_ = owner->liveness();
  c->stack_.push_back(std::make_shared<Coroutine>(std::move(routine)));
  // The routine runs up to its first wait inside this call. One that ends here is never listed.
  Step(c);
  if (!c->finished_) running().push_back(c);
  return c;
}

void CoroutineScheduler::Stop(const StartedCoroutine& c) {
  if (!c || c->finished_) return;
  if (c->running_) {
    // A routine that stops itself is still executing inside MoveNext, so the stop is only noted;
    // Step finishes it once control is back there.
    c->stopRequested_ = true;
    return;
  }
  Finish(c);
}

void CoroutineScheduler::StopAll(const MonoBehaviour* owner) {
  // Copy: finishing one may resume another that starts new coroutines.
  const auto all = running();
  for (auto& c : all)
    if (c->owner_ == owner && !c->finished_) Stop(c);
}

void CoroutineScheduler::Finish(const StartedCoroutine& c) {
  if (c->finished_) return;
  // Set before the waiting coroutines are stepped, so a call that comes back here returns at once.
  c->finished_ = true;
  c->stack_.clear();
  c->predicate_ = nullptr;
  c->custom_.reset();
  c->waitingFor_.reset();
  // Resume the coroutines that were waiting for this one.
  const auto all = running();
  for (auto& w : all)
    if (!w->finished_ && !w->running_ && w->wait_ == CoroutineHandle::Wait::Started && w->waitingFor_ == c) Step(w);
}

void CoroutineScheduler::Step(const StartedCoroutine& c) {
  if (c->finished_ || c->running_) return;
  if (OwnerGone(*c, c->owner_, c->ownerLive_)) {
    Finish(c);
    return;
  }
  c->running_ = true;
  const int64_t frame = Time::state().frameCount;
  // Goes round until something has to wait. If an outer routine yields a nested one, the nested
  // one is pushed and started in the same call, and when it ends it is popped and the outer one
  // goes on, with no frame lost in between.
  while (true) {
    if (c->stack_.empty() || c->stopRequested_) break;
    // This share keeps the routine, and the yielded value that cur refers to, alive while the
    // stack changes.
    std::shared_ptr<Coroutine> top = c->stack_.back();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (...) {
      Player::ReportException(std::current_exception(), c->owner_);
      // An exception in a nested routine ends the whole coroutine: the outer routines do not get
      // to catch it. Finish still runs below, so waiting coroutines are released.
      c->stack_.clear();
      break;
    }
    if (c->stopRequested_) break;
    if (!more) {
      c->stack_.pop_back();
      continue;
    }
    YieldInstruction& cur = top->Current();
    // Ready compares this frame with the current one, so that the waits that test it cannot end in
    // the frame they began.
    c->yieldFrame_ = frame;
    using W = CoroutineHandle::Wait;
    bool keepGoing = false;
    std::visit(
        [&](auto& y) {
          using Y = std::decay_t<decltype(y)>;
          if constexpr (std::is_same_v<Y, std::monostate>) {
            c->wait_ = W::NextFrame;
          } else if constexpr (std::is_same_v<Y, WaitForSeconds>) {
            c->wait_ = W::Seconds;
            c->resumeAt_ = Time::timeAsDouble() + y.seconds;
          } else if constexpr (std::is_same_v<Y, WaitForSecondsRealtime>) {
            c->wait_ = W::Realtime;
            c->resumeAt_ = Time::realtimeSinceStartupAsDouble() + y.waitTime;
          } else if constexpr (std::is_same_v<Y, WaitUntil>) {
            c->wait_ = W::Until;
            c->predicate_ = y.predicate;
          } else if constexpr (std::is_same_v<Y, WaitWhile>) {
            c->wait_ = W::While;
            c->predicate_ = y.predicate;
          } else if constexpr (std::is_same_v<Y, WaitForEndOfFrame>) {
            c->wait_ = W::EndOfFrame;
          } else if constexpr (std::is_same_v<Y, WaitForFixedUpdate>) {
            c->wait_ = W::FixedUpdate;
          } else if constexpr (std::is_same_v<Y, std::shared_ptr<Coroutine>>) {
            // An empty nested routine is skipped, and the yielding one continues at once.
            if (y) c->stack_.push_back(y);
            keepGoing = true;
          } else if constexpr (std::is_same_v<Y, StartedCoroutine>) {
            if (!y || y->finished_) {
              // Waiting for nothing (or for a coroutine that already ended) waits one frame.
              c->wait_ = W::NextFrame;
            } else {
              c->wait_ = W::Started;
              c->waitingFor_ = y;
            }
          } else if constexpr (std::is_same_v<Y, std::shared_ptr<CustomYieldInstruction>>) {
            if (!y) {
              c->wait_ = W::NextFrame;
            } else {
              // If keepWaiting throws, this stays true and the coroutine waits on the instruction
              // as usual. If it answers false straight away, the loop goes on without waiting a
              // frame.
              bool waiting = true;
              try {
                waiting = y->keepWaiting();
              } catch (...) {
                Player::ReportException(std::current_exception(), c->owner_);
              }
              if (!waiting) {
                keepGoing = true;
              } else {
                c->wait_ = W::Custom;
                c->custom_ = y;
              }
            }
          } else {
            // A boxed number: waits one frame.
            c->wait_ = W::NextFrame;
          }
        },
        cur);
    if (!keepGoing) {
      c->running_ = false;
      return;
    }
  }
  c->running_ = false;
  Finish(c);
}

bool CoroutineScheduler::Ready(const CoroutineHandle& c) {
  using W = CoroutineHandle::Wait;
  const int64_t frame = Time::state().frameCount;
  switch (c.wait_) {
    case W::NextFrame:
      return frame > c.yieldFrame_;
    case W::Seconds:
      // Yielding WaitForSeconds(0.5) in frame 10 at time 2.0 sets resumeAt_ to 2.5, so the
      // coroutine is ready in the first later frame whose time has reached 2.5.
      return frame > c.yieldFrame_ && Time::timeAsDouble() >= c.resumeAt_;
    case W::Realtime:
      // There is no frame test here, so a wait of zero seconds can end in the same frame.
      return Time::realtimeSinceStartupAsDouble() >= c.resumeAt_;
    case W::Until:
      // An Until wait without a predicate does not become ready, whereas a While wait without one
      // ends in the next frame.
      return frame > c.yieldFrame_ && c.predicate_ && c.predicate_();
    case W::While:
      return frame > c.yieldFrame_ && (!c.predicate_ || !c.predicate_());
    case W::Custom:
      return frame > c.yieldFrame_ && (!c.custom_ || !c.custom_->keepWaiting());
    case W::Started:
      return !c.waitingFor_ || c.waitingFor_->finished_;
    case W::EndOfFrame:
    case W::FixedUpdate:
      // These two are resumed by their own phases, which test wait_ directly.
      return false;
  }
  return false;
}

namespace {
template <class Pred>
void RunPhase(Pred ready) {
  auto& list = running();
  // The count is taken first, so coroutines started during this phase are not visited until a
  // later one.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    // Copied, since a resumed routine may start others and the append can move the list's
    // elements.
    StartedCoroutine c = list[i];
    if (c->finished() || c->running()) continue;
    bool go = false;
    Player::Guard([&] { go = ready(*c); });
    if (go) CoroutineScheduler::Resume(c);
  }
  // Removal waits until the loop is over, because erasing earlier would shift the indices.
  std::erase_if(list, [](const StartedCoroutine& c) { return c->finished(); });
}
}  // namespace

void CoroutineScheduler::Resume(const StartedCoroutine& c) { Step(c); }

void CoroutineScheduler::RunAfterUpdate() {
  RunPhase([](const CoroutineHandle& c) { return Ready(c); });
}

void CoroutineScheduler::RunAfterFixedUpdate() {
  RunPhase([](const CoroutineHandle& c) { return c.wait_ == CoroutineHandle::Wait::FixedUpdate; });
}

void CoroutineScheduler::RunEndOfFrame() {
  RunPhase([](const CoroutineHandle& c) { return c.wait_ == CoroutineHandle::Wait::EndOfFrame; });
}

size_t CoroutineScheduler::RunningCount() {
  size_t n = 0;
  for (auto& c : running())
    if (!c->finished_) ++n;
  return n;
}

}  // namespace engine
