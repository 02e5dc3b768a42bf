/*
 * Advances a virtual clock one frame at a time and calls hooks, behaviour callbacks, coroutines
 * and queued scene work in a fixed order. The global world holds the lists that all of this
 * shares, and they store raw pointers, so destroyed entries stay listed until Collect prunes them
 * late in the frame. Components move through Activate, Deactivate and Retire, whose life bits pair
 * each enable with one disable. An exception from a hook or behaviour callback is caught at its
 * call and logged, so the rest of the frame still runs.
 */
#include "engine/core/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace engine {

using detail::objectIndex;
using detail::world;

// --- Player ---------------------------------------------------------------

void Player::SetFrameRate(double fps) {
  // Negated so that NaN, for which every ordering comparison is false, is rejected along with zero
  // and negatives.
  if (!(fps > 0)) throw std::invalid_argument("frame rate must be positive");
  world().frameStep = 1.0 / fps;
}

void Player::SetFrameStep(double seconds) {
  if (!(seconds > 0)) throw std::invalid_argument("frame step must be positive");
  world().frameStep = seconds;
}

double Player::frameStep() { return world().frameStep; }

bool Player::insideFrame() { return world().insideFrame; }

int64_t Player::exceptionsCaught() { return world().exceptions; }

void Player::ReportException(std::exception_ptr e, const Object* context) {
  ++world().exceptions;
  Debug::LogException(e, context);
}

void Player::Guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    ReportException(std::current_exception());
  }
}

int Player::AddHook(Phase phase, std::function<void()> fn) {
  auto& w = world();
  const int id = w.nextHookId++;
  w.hooks[static_cast<size_t>(phase)].push_back({id, std::move(fn)});
  return id;
}

// An id does not tell its phase, so every phase's list is searched. An unknown id removes nothing.
void Player::RemoveHook(int id) {
  for (auto& list : world().hooks) std::erase_if(list, [id](const detail::Hook& h) { return h.id == id; });
}

namespace {
void RunHooks(Player::Phase phase) {
  auto& list = world().hooks[static_cast<size_t>(phase)];
  if (list.empty()) return;
  // A hook may add or remove hooks, which would invalidate iteration over the live list. With the
  // copy, a hook added now first runs when the phase next comes round, and one removed now still
  // finishes this pass.
  const auto snapshot = list;
  for (const auto& h : snapshot) {
    try {
      h.fn();
    } catch (...) {
      Player::ReportException(std::current_exception());
    }
  }
}
}  // namespace

void Player::Step() {
  auto& w = world();
  if (w.insideFrame) throw std::logic_error("Player::Step called from inside a frame");
  w.insideFrame = true;
  auto& t = Time::state();
  ++t.frameCount;
  t.unscaledDeltaTime = w.frameStep;
  t.unscaledTime += w.frameStep;
  t.realtime += w.frameStep;
  // The cap applies before the scale. With a step of 0.5, a maximum of 0.1 and a scale of 2,
  // deltaTime is 0.2 while unscaledTime still grows by 0.5.
  t.deltaTime = std::min(w.frameStep, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;

  RunHooks(Phase::FrameStart);
  SceneManager::ProcessPending();
  RunHooks(Phase::EarlyUpdate);

  // As many fixed steps as fit the scaled time that passed.
  // The tolerance absorbs the rounding of a single-precision fixed step against the frame step.
  while (t.fixedDeltaTime > 0 && t.fixedTime + t.fixedDeltaTime <= t.time + 1e-6) {
    // fixedTime moves first, so callbacks read the time at which their step ends. With a fixed
    // step of 0.02 and scaled time going from 0 to 0.05, steps run at 0.02 and 0.04, and the
    // remaining 0.01 counts towards a later frame.
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    RunHooks(Phase::FixedUpdateStart);
    PlayerLoop::RunFixedUpdate();
    RunHooks(Phase::Physics);
    CoroutineScheduler::RunAfterFixedUpdate();
    RunHooks(Phase::FixedUpdateEnd);
    t.inFixedStep = false;
  }

  RunHooks(Phase::PreUpdate);
  // Starts come before Update; a behaviour queued during Update or later waits for the next
  // frame's RunStarts.
  PlayerLoop::RunStarts();
  PlayerLoop::RunUpdate();
  CoroutineScheduler::RunAfterUpdate();
  RunHooks(Phase::Update);
  RunHooks(Phase::LastUpdate);
  RunHooks(Phase::Animation);
  RunHooks(Phase::PreLateUpdate);
  PlayerLoop::RunLateUpdate();
  RunHooks(Phase::PostLateUpdate);
  RunHooks(Phase::LastPostLateUpdate);
  RunHooks(Phase::Render);
  CoroutineScheduler::RunEndOfFrame();
  RunHooks(Phase::EndOfFrame);
  // Destroys go before Collect, because Collect releases what they put in the graveyard.
  PlayerLoop::ProcessDestroyQueue();
  PlayerLoop::Collect();
  RunHooks(Phase::FrameEnd);
  w.insideFrame = false;
}

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

bool Player::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  // Tested once more so that the effect of the last frame counts. With maxFrames 0 no frame runs
  // and only this test decides.
  return condition();
}

void Player::Shutdown() { PlayerLoop::ShutdownAll(); }

// --- Time ------------------------------------------------------------------

void Time::set_fixedDeltaTime(float v) {
  if (!(v > 0)) throw std::invalid_argument("fixedDeltaTime must be positive");
  s_.fixedDeltaTime = v;
}

void Time::set_timeScale(float v) {
  // NaN needs its own test because v < 0 is false for it. Zero is accepted and halts scaled time
  // while unscaled time runs on.
  if (v < 0 || std::isnan(v)) throw std::invalid_argument("Time.timeScale is out of range. Needs to be between 0 and 100.");
  s_.timeScale = v;
}

// --- PlayerLoop -----------------------------------------------------------

void PlayerLoop::Register(MonoBehaviour* b) {
  // A behaviour enters all three lists whatever it overrides; RunList later blanks the slots it
  // has no use for. Duplicates are not checked, so a second registration would double the calls.
  auto& w = world();
  w.updateList.push_back(b);
  w.fixedList.push_back(b);
  w.lateList.push_back(b);
}

void PlayerLoop::QueueStart(MonoBehaviour* b) {
  // The pending bit keeps a behaviour from being listed twice.
  if (b->state_ & MonoBehaviour::kStartPending) return;
  b->state_ |= MonoBehaviour::kStartPending;
  world().startList.push_back(b);
}

void PlayerLoop::RunStarts() {
  auto& w = world();
  while (!w.startList.empty()) {
    std::vector<MonoBehaviour*> batch;
    // Start may queue more behaviours. They land in the emptied list, and the outer loop starts
    // them in this same frame.
    batch.swap(w.startList);
    for (MonoBehaviour* b : batch) {
      if (!b->alive()) continue;
      // Cleared even when Start is skipped below, so a behaviour that is not enabled now can be
      // queued again.
      b->state_ &= ~MonoBehaviour::kStartPending;
      if (b->started() || !b->enabledCalled()) continue;
      // Set before the call, so a Start that throws is not tried again.
      b->state_ |= MonoBehaviour::kStarted;
      try {
        b->Start();
      } catch (...) {
        Player::ReportException(std::current_exception(), b);
      }
    }
  }
}

namespace {
template <class Call>
void RunList(std::vector<MonoBehaviour*>& list, uint8_t flag, Call call) {
  // The callback may register behaviours, which can reallocate the list, hence a fixed count and
  // indexes instead of iterators. New entries wait for the next pass.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    MonoBehaviour* b = list[i];
    if (!b || !PlayerLoop::Runnable(b)) continue;
    try {
      call(b);
    } catch (...) {
      Player::ReportException(std::current_exception(), b);
    }
    // Tested after the call, so a runnable behaviour is called at least once before its slot is
    // dropped. Blanking keeps the other indexes valid; Collect removes the nulls.
    if (!PlayerLoop::Overrides(b, flag)) list[i] = nullptr;
  }
}
}  // namespace

bool PlayerLoop::Runnable(const MonoBehaviour* b) { return b->runnable(); }
bool PlayerLoop::Overrides(const MonoBehaviour* b, uint8_t flag) { return (b->overrides_ & flag) != 0; }

void PlayerLoop::RunFixedUpdate() {
  RunList(world().fixedList, MonoBehaviour::kFixedUpdate, [](MonoBehaviour* b) { b->FixedUpdate(); });
}
void PlayerLoop::RunUpdate() {
  RunList(world().updateList, MonoBehaviour::kUpdate, [](MonoBehaviour* b) { b->Update(); });
}
void PlayerLoop::RunLateUpdate() {
  RunList(world().lateList, MonoBehaviour::kLateUpdate, [](MonoBehaviour* b) { b->LateUpdate(); });
}

void PlayerLoop::Activate(Component* c) {
  if (!c->alive()) return;
  GameObject* go = c->gameObjectPtr();
  if (!(c->life_ & Component::kLifeAwake)) {
    // Set before the callback, so a nested Activate cannot awaken the component twice.
    c->life_ |= Component::kLifeAwake;
    try {
      c->OnEngineAwake();
    } catch (...) {
      Player::ReportException(std::current_exception(), c);
    }
    // Awake may destroy the component or deactivate its object, and then enable must not follow.
    if (!c->alive() || !go || !go->activeInHierarchy()) return;
  }
  if (c->IsEnabledForLifecycle() && !(c->life_ & Component::kLifeEnabled)) {
    c->life_ |= Component::kLifeEnabled;
    try {
      c->OnEngineEnable();
    } catch (...) {
      Player::ReportException(std::current_exception(), c);
    }
  }
}

void PlayerLoop::Deactivate(Component* c) {
  if (!(c->life_ & Component::kLifeEnabled)) return;
  c->life_ &= ~Component::kLifeEnabled;
  try {
    c->OnEngineDisable();
  } catch (...) {
    Player::ReportException(std::current_exception(), c);
  }
}

// Runs disable, then destroy, and only then marks the component dead, so both callbacks still see
// it alive. One that never awoke gets no destroy callback.
void PlayerLoop::Retire(Component* c) {
  if (!c->alive()) return;
  Deactivate(c);
  if (c->life_ & Component::kLifeAwake) {
    try {
      c->OnEngineDestroy();
    } catch (...) {
      Player::ReportException(std::current_exception(), c);
    }
  }
  c->MarkDestroyed();
}

void PlayerLoop::DestroyNow(Object* o) {
  if (!o || !o->alive()) return;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    go->DestroyHierarchy();
    return;
  }
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.", c);
      return;
    }
    // The component leaves its game object only after Retire, so its last callbacks still find it
    // attached.
    GameObject* go = c->gameObjectPtr();
    Retire(c);
    if (go) go->RemoveComponent(c);
    return;
  }
  o->MarkDestroyed();
  auto& objects = world().objects;
  auto it = objects.find(o->GetInstanceID());
  if (it != objects.end()) {
    objectIndex().RemoveKept(o);
    // The graveyard takes over ownership, so raw pointers to the object stay valid until Collect.
    world().graveyard.push_back(std::move(it->second));
    objects.erase(it);
  }
}

void PlayerLoop::ProcessDestroyQueue() {
  auto& w = world();
  const double now = Time::timeAsDouble();
  // Destroy calls may queue more destroys; those due now run in this frame too.
  for (int guard = 0; guard < 64 && !w.destroyQueue.empty(); ++guard) {
    std::vector<detail::PendingDestroy> due;
    std::vector<detail::PendingDestroy> later;
    for (auto& p : w.destroyQueue) (p.atTime <= now ? due : later).push_back(std::move(p));
    // The queue is replaced before anything is destroyed, so destroys requested by callbacks join
    // it for the next pass. After 64 passes the rest waits for the next frame.
    w.destroyQueue = std::move(later);
    if (due.empty()) break;
    for (auto& p : due)
      if (p.target && p.target->alive && p.target->object) DestroyNow(p.target->object);
  }
}

void PlayerLoop::Collect() {
  auto& w = world();
  auto dead = [](MonoBehaviour* b) { return !b || !b->alive(); };
  std::erase_if(w.updateList, dead);
  std::erase_if(w.fixedList, dead);
  std::erase_if(w.lateList, dead);
  std::erase_if(w.startList, dead);
  // Released last, since the tests above read through raw pointers that may lead to objects held
  // here.
  w.graveyard.clear();
}

void PlayerLoop::ShutdownAll() {
  auto& w = world();
  Application::quitting().Invoke();
  for (MonoBehaviour* b : std::vector<MonoBehaviour*>(w.updateList))
    if (b && b->alive()) Player::Guard([b] { b->OnApplicationQuit(); });
  // Liveness records, not raw pointers, are gathered, because destroying one object may take
  // others with it. Child game objects are skipped, as their root's hierarchy destroy covers them.
  std::vector<std::shared_ptr<detail::Liveness>> all;
  for (auto& [id, o] : w.objects) all.push_back(o->liveness());
  for (auto& l : all)
    if (l->alive && l->object) {
      auto* go = dynamic_cast<GameObject*>(l->object);
      if (!go || !go->Parent()) DestroyNow(l->object);
    }
  w.destroyQueue.clear();
  Collect();
}

}  // namespace engine
