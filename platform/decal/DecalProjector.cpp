/*
 * Launching only marks a projector and queues a reference to it. A player hook later drains the
 * shared queue, and Complete settles the result and runs the waiting callbacks.
 */
#include "decal/DecalProjector.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(decal::DecalProjector, DecalProjector)

namespace decal {

namespace {
struct Queue {
  std::vector<engine::Ref<DecalProjector>> pending;
  int hook = -1;
};
Queue& TheQueue() {
  static Queue q;
  return q;
}
}  // namespace

void DecalProjector::Launch(std::function<void(bool)> onCompletedLaunch) {
  if (launches_ > 0) engine::Debug::LogWarning("DecalProjector '" + name() + "' has already been launched", this);
  ++launches_;
  if (onCompletedLaunch) callbacks_.push_back(std::move(onCompletedLaunch));
  state_ = State::Launched;
  Queue& q = TheQueue();
  // Installed once, by the first launch; a negative hook means there is none yet.
  if (q.hook < 0) q.hook = engine::Player::AddHook(engine::Player::Phase::PreLateUpdate, [] { ProcessLaunches(); });
  q.pending.push_back(engine::Ref<DecalProjector>(this));
}

void DecalProjector::Complete() {
  int32_t reached = 0;
  for (const auto& r : receiverObjects)
    if (r) ++reached;
  const bool ok = reached > 0 && static_cast<bool>(decalMaterial);
  projected_ = ok ? reached : 0;
  state_ = ok ? State::Succeeded : State::Failed;
  // Moved out first, so a callback that launches again does not change the list being walked.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& cb : callbacks) engine::Player::Guard([&] { cb(ok); });
}

void DecalProjector::ProcessLaunches() {
  auto pending = std::move(TheQueue().pending);
  TheQueue().pending.clear();
  for (const auto& p : pending)
    if (DecalProjector* d = p.get()) {
      // A projector launched twice is queued twice: the first entry runs both callbacks, and the
      // second is skipped unless a callback launched it again.
      if (d->state_ == State::Launched) d->Complete();
    }
}

int32_t DecalProjector::pendingLaunches() { return static_cast<int32_t>(TheQueue().pending.size()); }

}  // namespace decal
