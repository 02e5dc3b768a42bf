/*
 * Keeps one process-wide list of tweens and advances it from three player-loop hooks, one for each
 * update type. Add installs the hooks on its first call and then appends to the list. Each hook
 * passes its own pair of scaled and unscaled deltas to Update, which steps the matching tweens and
 * then sweeps out those that have ended or become nested.
 */
#include "tween/TweenManager.h"

#include "engine/core/Player.h"
#include "engine/core/Time.h"

namespace tween {

namespace {
struct Registry {
  std::vector<TweenPtr> tweens;
  bool hooked = false;
};
Registry& registry() {
  static Registry* r = new Registry();
  return *r;
}
void Hook() {
  auto& r = registry();
  if (r.hooked) return;
  r.hooked = true;
  using engine::Player;
  using engine::Time;
  Player::AddHook(Player::Phase::Update, [] {
    TweenManager::Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
  });
  Player::AddHook(Player::Phase::PostLateUpdate, [] {
    TweenManager::Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
  });
  Player::AddHook(Player::Phase::FixedUpdateEnd, [] {
    TweenManager::Update(UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedUnscaledDeltaTime());
  });
}
}  // namespace

void TweenManager::Add(const TweenPtr& t) {
  Hook();
  registry().tweens.push_back(t);
}

void TweenManager::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
  auto& list = registry().tweens;
  if (list.empty()) return;
  const auto snapshot = list;  // tweens may be made or killed by callbacks
  for (const auto& t : snapshot) {
    // The flags are tested at each tween's turn, since a callback of an earlier tween may have
    // ended or nested this one after the copy was taken.
    if (!t->active_ || t->nested_ || t->updateType_ != type) continue;
    engine::Player::Guard([&] { t->Advance(t->unscaled_ ? unscaledDelta : scaledDelta); });
  }
  // Sweeps the live list, not the copy, so tweens added by callbacks stay and first advance in a
  // later pass.
  std::erase_if(list, [](const TweenPtr& t) { return !t->active_ || t->nested_; });
}

std::vector<TweenPtr> TweenManager::Active() {
  std::vector<TweenPtr> out;
  for (const auto& t : registry().tweens)
    if (t->active_ && !t->nested_) out.push_back(t);
  return out;
}

int TweenManager::TotalActiveTweens() { return static_cast<int>(Active().size()); }

int TweenManager::TotalPlayingTweens() {
  int n = 0;
  for (const auto& t : Active()) n += t->playing_ ? 1 : 0;
  return n;
}

}  // namespace tween
