/*
 * Hands out tokens that follow an object's life: the map holds one cancel state per watched
 * liveness record, and Poll cancels it once that record reads as dead. Poll runs before each
 * timing and at frame end, through hooks set up by the first request for a live object. Map and
 * flat list must change together, and no lock guards them, so this belongs to the main thread.
 */
#include "task/DestroyToken.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "task/PlayerLoopHelper.h"

namespace task {

namespace {

struct Watches {
  std::unordered_map<const engine::detail::Liveness*, std::shared_ptr<detail::CancelState>> byObject;
  // The same tokens in one flat list (the map holds them): the look before every timing's run
  // finds at a glance whether any has fired.
  std::vector<const detail::CancelState*> states;
  bool hooked = false;
};

// A state that no longer has a watch counts as fired too, so the next Poll drops its entry.
bool Fired(const detail::CancelState& s) { return s.cancelled || !s.watch || !s.watch->alive; }

Watches& watches() {
  static Watches* w = new Watches();
  return *w;
}

// Fires the tokens of objects destroyed since the last look.
void Poll() {
  auto& w = watches();
  if (std::none_of(w.states.begin(), w.states.end(), [](const detail::CancelState* s) { return Fired(*s); })) return;
  std::vector<std::shared_ptr<detail::CancelState>> fired;
  for (auto it = w.byObject.begin(); it != w.byObject.end();) {
    if (Fired(*it->second)) {
      fired.push_back(it->second);
      it = w.byObject.erase(it);
    } else {
      ++it;
    }
  }
  // The list holds raw pointers, so it is rebuilt from the surviving entries: if one of three
  // fired, two remain.
  w.states.clear();
  for (const auto& [live, state] : w.byObject) w.states.push_back(state.get());
  // Cancelling comes last because a callback may request another token and so insert into the map,
  // which must not happen during the walk above.
  for (auto& s : fired) s->Cancel();
}

void EnsureHooked() {
  auto& w = watches();
  if (w.hooked) return;
  w.hooked = true;
  PlayerLoopHelper::Initialize();
  PlayerLoopHelper::SetPreRunCallback(Poll);
  engine::Player::AddHook(engine::Player::Phase::FrameEnd, Poll);
}

}  // namespace

CancellationToken GetCancellationTokenForLiveness(std::shared_ptr<engine::detail::Liveness> live) {
  auto s = std::make_shared<detail::CancelState>();
  if (!live || !live->alive) {
    s->cancelled = true;
    return CancellationToken(s);
  }
  EnsureHooked();
  auto& w = watches();
  // Indexing creates an empty slot for a new object; for a known one the existing state is
  // returned and s is discarded.
  auto& slot = w.byObject[live.get()];
  if (!slot) {
    slot = s;
    slot->watch = std::move(live);
    w.states.push_back(slot.get());
  }
  return CancellationToken(slot);
}

CancellationToken GetCancellationTokenOnDestroy(const engine::Component* component) {
  if (!component) throw std::invalid_argument("component");
  return GetCancellationTokenForLiveness(component->liveness());
}

CancellationToken GetCancellationTokenOnDestroy(const engine::GameObject* gameObject) {
  if (!gameObject) throw std::invalid_argument("gameObject");
  return GetCancellationTokenForLiveness(gameObject->liveness());
}

}  // namespace task
