/*
 * Runs particle systems from play to finish and logs each request made of them. Enabled systems
 * sit in one shared list, and a single hook after LateUpdate calls Advance on them. Advance moves
 * the existing particles, emits for the time that passed, delivers collision messages and calls
 * Finish once emission is over and no particle is left. Play and Stop mostly just set the state
 * and the emitting flag that Advance reads. The emission and collision modules edit the system's
 * own settings in place, so changes count from the next step.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/serialization/Fields.h"

namespace engine {

namespace {

// Sums of single-precision frame steps land a hair short of a lifetime.
constexpr float kLifeTolerance = 1e-5f;

// The gravity particles fall with (times the gravity modifier).
const Vector3 kGravity(0.0f, -9.81f, 0.0f);

// State shared by all systems. The enabled list holds plain pointers and owns nothing, so a system
// must leave it before it is destroyed.
struct SystemsState {
  std::vector<ParticleSystem*> enabled;
  std::vector<ParticleSystemCall> calls;
  ParticleSystem::WorldCollisionQuery worldQuery;
  bool hooked = false;
};

// Built on first use, so it does not depend on the order in which static objects in other source
// files are constructed.
SystemsState& Systems() {
  static SystemsState s;
  return s;
}

// Compares addresses only and never follows the pointer, so it can be asked about a system that is
// already gone.
bool IsEnabled(ParticleSystem* ps) {
  const auto& e = Systems().enabled;
  return std::find(e.begin(), e.end(), ps) != e.end();
}

// Adds the frame hook once per run; without the flag, each enabled system would add another and
// all systems would advance several times a frame.
void EnsureHook() {
  auto& s = Systems();
  if (s.hooked) return;
  s.hooked = true;
  Player::AddHook(Player::Phase::PostLateUpdate, [] {
    // Works on a copy because a stop action or callback during Advance may enable or disable
    // systems and change the list. The check in the loop then skips those that left it in the
    // meantime.
    const auto snapshot = Systems().enabled;
    for (ParticleSystem* ps : snapshot) {
      if (!IsEnabled(ps)) continue;
      const float dt = (ps->main().useUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime()) *
                       ps->main().simulationSpeed();
      Player::Guard([&] { ps->Advance(dt); });
    }
  });
}

// A draw from the engine's random source, taken only when the value has two ends.
float Pick(bool needed) { return needed ? Random::value() : 1.0f; }

template <class Fn>
void ForEachBehaviour(GameObject* go, Fn fn) {
  if (!go) return;
  // A copy again, so a callback can add or remove components. Whether a behaviour is alive and
  // enabled is tested just before its own call, so an earlier callback can still switch off a
  // later one.
  const auto comps = go->components();
  for (const auto& c : comps) {
    auto* mb = dynamic_cast<MonoBehaviour*>(c.get());
    if (mb && mb->alive() && mb->isActiveAndEnabled()) Player::Guard([&] { fn(*mb); });
  }
}

}  // namespace

// --- Modules ---------------------------------------------------------------------

int32_t ParticleSystem::EmissionModule::GetBursts(std::span<Burst> bursts) const {
  const auto& src = ps_->emission_.bursts;
  const size_t n = std::min(bursts.size(), src.size());
  std::copy_n(src.begin(), n, bursts.begin());
  return static_cast<int32_t>(n);
}

void ParticleSystem::EmissionModule::SetBursts(std::span<const Burst> bursts, int32_t size) {
  if (size > static_cast<int32_t>(bursts.size())) throw std::out_of_range("SetBursts: size exceeds the array");
  // Any negative size means the whole array, not only -1. The size check above comes first, so a
  // throw leaves the old bursts in place.
  const size_t n = size < 0 ? bursts.size() : static_cast<size_t>(size);
  ps_->emission_.bursts.assign(bursts.begin(), bursts.begin() + static_cast<std::ptrdiff_t>(n));
}

ParticleSystem::Burst ParticleSystem::EmissionModule::GetBurst(int32_t index) const {
  if (index < 0 || index >= burstCount()) throw std::out_of_range("GetBurst: index out of range");
  return ps_->emission_.bursts[static_cast<size_t>(index)];
}

void ParticleSystem::EmissionModule::SetBurst(int32_t index, const Burst& burst) {
  if (index < 0 || index >= burstCount()) throw std::out_of_range("SetBurst: index out of range");
  ps_->emission_.bursts[static_cast<size_t>(index)] = burst;
}

void ParticleSystem::CollisionModule::RemovePlane(int32_t index) {
  auto& p = ps_->collision_.planes;
  if (index < 0 || index >= planeCount()) throw std::out_of_range("RemovePlane: index out of range");
  // Later planes move down by one, so indexes held by a caller shift.
  p.erase(p.begin() + index);
}

void ParticleSystem::CollisionModule::SetPlane(int32_t index, const Ref<Transform>& plane) {
  auto& p = ps_->collision_.planes;
  if (index < 0) throw std::out_of_range("SetPlane: index out of range");
  // Grows the list to reach the index: setting plane 2 on an empty list gives three entries, with
  // 0 and 1 empty. GetPlane, by contrast, throws past the end.
  if (static_cast<size_t>(index) >= p.size()) p.resize(static_cast<size_t>(index) + 1);
  p[static_cast<size_t>(index)] = plane;
}

Ref<Transform> ParticleSystem::CollisionModule::GetPlane(int32_t index) const {
  const auto& p = ps_->collision_.planes;
  if (index < 0 || index >= planeCount()) throw std::out_of_range("GetPlane: index out of range");
  return p[static_cast<size_t>(index)];
}

// --- Control ---------------------------------------------------------------------

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  // This system comes first, and the check below keeps it from being listed, and so acted on,
  // twice.
  std::vector<ParticleSystem*> out{this};
  if (!withChildren || !gameObjectPtr()) return out;
  for (const auto& ps : gameObjectPtr()->GetComponentsInChildren<ParticleSystem>(true))
    if (ps.get() != this) out.push_back(ps.get());
  return out;
}

// Called once per target system, so a Play that reaches two child systems adds three entries. The
// log grows until ClearRecorded.
void ParticleSystem::Record(const char* operation) {
  ParticleSystemCall c;
  c.time = Time::timeAsDouble();
  c.unscaledTime = Time::unscaledTimeAsDouble();
  c.frame = Time::frameCount();
  c.operation = operation;
  c.systemId = GetInstanceID();
  if (auto* go = gameObjectPtr()) c.objectName = go->name();
  Systems().calls.push_back(std::move(c));
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->PlaySelf();
}

void ParticleSystem::PlaySelf() {
  Record("Play");
  // Resuming keeps the clock, accumulators and burst counts, and leaves emitting_ as it was, so a
  // system paused after its emission ended does not start to emit again.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  // Already running: emission is switched back on, but the cycle is not restarted.
  if (state_ == State::Playing) {
    emitting_ = true;
    return;
  }
  // A fresh start resets the cycle but not particles_ or nextSeed_, so particles still present
  // live on and seeds keep counting up.
  state_ = State::Playing;
  emitting_ = true;
  time_ = 0.0f;
  rateAccumulator_ = 0.0f;
  distanceAccumulator_ = 0.0f;
  burstFired_.assign(emission_.bursts.size(), 0);
  // Without this, the way moved since the last run would count as distance and release particles
  // at once.
  if (auto* t = transformPtr()) lastPosition_ = t->position();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  for (ParticleSystem* ps : Targets(withChildren)) ps->StopSelf(stopBehavior);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  Record("Stop");
  // Comes before the early return, so a stopped system can still be cleared of particles placed by
  // SetParticles.
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
  if (state_ == State::Stopped) return;
  emitting_ = false;
  // A paused system goes back to Playing with emission off, because only a playing system ages its
  // particles; they die out and Advance then calls Finish. With no particles left, it finishes
  // here at once.
  state_ = State::Playing;
  if (particles_.empty()) Finish();
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) {
    ps->Record("Pause");
    if (ps->state_ == State::Playing) ps->state_ = State::Paused;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren)) {
    ps->Record("Clear");
    ps->particles_.clear();
  }
}

bool ParticleSystem::IsAlive(bool withChildren) {
  for (ParticleSystem* ps : Targets(withChildren))
    if (!ps->isStopped() || !ps->particles_.empty()) return true;
  return false;
}

void ParticleSystem::set_time(float t) { time_ = std::max(0.0f, t); }

void ParticleSystem::Finish() {
  // The state is settled before the stop action runs, so a callback sees a stopped system and can
  // call Play for a full restart.
  state_ = State::Stopped;
  emitting_ = false;
  Record("Finished");
  GameObject* go = gameObjectPtr();
  switch (main_.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Callback:
      ForEachBehaviour(go, [](MonoBehaviour& mb) { mb.OnParticleSystemStopped(); });
      break;
    case ParticleSystemStopAction::Disable:
      if (go) go->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      if (go) Object::Destroy(go);
      break;
  }
}

// --- Simulation ------------------------------------------------------------------

void ParticleSystem::Emit(int32_t count) {
  Transform* t = transformPtr();
  // Custom space is handled like World.
  const bool world = main_.simulationSpace != ParticleSystemSimulationSpace::Local;
  // Start colours follow the cycle: 2 s into a 5 s cycle reads a gradient at 0.4. During Advance,
  // time_ still holds the start of the step while rate and bursts emit.
  const float cycle = main_.duration > 0 ? Mathf::Clamp01(time_ / main_.duration) : 0.0f;
  for (int32_t i = 0; i < count; ++i) {
    if (static_cast<int32_t>(particles_.size()) >= main_.maxParticles) return;
    Particle p;
    const float lifetime = main_.startLifetime.Evaluate(Pick(main_.startLifetime.NeedsRandom()));
    // Also rejects NaN. The particle is dropped but still uses up one of the count.
    if (!(lifetime > 0)) continue;
    p.set_startLifetime(lifetime);
    p.set_remainingLifetime(lifetime);
    p.set_startSize(main_.startSize.Evaluate(Pick(main_.startSize.NeedsRandom())));
    p.set_startColor(Color32(main_.startColor.Evaluate(cycle, Pick(main_.startColor.NeedsRandom()))));
    const float speed = main_.startSpeed.Evaluate(Pick(main_.startSpeed.NeedsRandom()));
    if (world && t) {
      p.set_position(t->position());
      p.set_velocity(t->forward() * speed);
    } else {
      // Local particles start at the origin of the system's own space and move along its z axis,
      // so the transform is not needed until they are drawn or collide.
      p.set_velocity(Vector3(0, 0, 1) * speed);
    }
    p.set_randomSeed(nextSeed_++);
    particles_.push_back(p);
  }
}

void ParticleSystem::EmitOver(float from, float to) {
  if (!emission_.enabled || to <= from) return;
  // Rate over time.
  const float rate = emission_.rateOverTime.Evaluate(Pick(emission_.rateOverTime.NeedsRandom()));
  if (rate > 0) {
    // The fraction is carried between frames. At 10 per second and steps of 0.016 s it grows by
    // 0.16; the seventh step reaches 1.12, emits one and keeps 0.12.
    rateAccumulator_ += rate * (to - from);
    const auto n = static_cast<int32_t>(std::floor(rateAccumulator_));
    rateAccumulator_ -= static_cast<float>(n);
    Emit(n);
  }
  // Bursts whose time falls in [from, to).
  if (burstFired_.size() != emission_.bursts.size()) burstFired_.resize(emission_.bursts.size(), 0);
  for (size_t i = 0; i < emission_.bursts.size(); ++i) {
    const Burst& b = emission_.bursts[i];
    while (b.cycleCount() == 0 || burstFired_[i] < b.cycleCount()) {
      // With time 1, interval 0.5 and three cycles, the repeats are due at 1, 1.5 and 2. Several
      // can fire in one long step.
      const float due = b.time() + static_cast<float>(burstFired_[i]) * b.repeatInterval();
      // Read a hair late, so a clock that summed to just past the time fires it in the frame that reaches it.
      const float at = due + kLifeTolerance;
      if (at >= to || due > main_.duration) break;
      // Counted before the checks below, so a repeat that was jumped over by set_time or lost its
      // probability draw is not tried again in this cycle.
      ++burstFired_[i];
      if (at < from) continue;
      if (b.probability() < 1.0f && Random::value() > b.probability()) continue;
      // Min and max may be set in either order. They are widened to 32 bits, so hi + 1 cannot
      // overflow at 32767.
      const int32_t lo = std::min(b.minCount(), b.maxCount()), hi = std::max(b.minCount(), b.maxCount());
      Emit(lo == hi ? lo : Random::Range(lo, hi + 1));
    }
  }
}

void ParticleSystem::MoveParticles(float dt) {
  Transform* t = transformPtr();
  const bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local && t;
  const bool collide = collision_.enabled;
  const auto& query = Systems().worldQuery;
  for (Particle& p : particles_) {
    p.set_remainingLifetime(p.remainingLifetime() - dt);
    // Expired particles stay in place until the removal after the loop, since erasing here would
    // invalidate the iteration.
    if (p.remainingLifetime() <= kLifeTolerance) continue;
    const float g = main_.gravityModifier.Evaluate(Pick(main_.gravityModifier.NeedsRandom()));
    Vector3 gravity = kGravity * g;
    // Gravity points down in the world, so it is turned into the system's axes; otherwise the
    // particles of a tilted system would fall sideways.
    if (local) gravity = t->InverseTransformDirection(gravity);
    // Velocity changes first and the new value moves the particle: from rest, a step of 0.1 s
    // gives -0.981 and a fall of 0.0981.
    Vector3 v = p.velocity() + gravity * dt;
    const Vector3 from = p.position();
    Vector3 to = from + v * dt;
    if (collide) {
      // Planes and the query work in world space, so local particles are converted for the test
      // and the result is converted back below.
      const Vector3 wFrom = local ? t->TransformPoint(from) : from;
      const Vector3 wTo = local ? t->TransformPoint(to) : to;
      bool hit = false;
      WorldHit h;
      if (collision_.type == ParticleSystemCollisionType::Planes) {
        for (const auto& plane : collision_.planes) {
          if (!plane) continue;
          const Vector3 n = plane->up(), o = plane->position();
          const float d0 = Vector3::Dot(wFrom - o, n), d1 = Vector3::Dot(wTo - o, n);
          // Only a crossing from the front to the back counts. With d0 = 3 and d1 = -1 the hit
          // lies 3 / 4 of the way along the step; the signs ensure that d0 - d1 is above zero.
          if (d0 >= 0 && d1 < 0) {
            h.point = wFrom + (wTo - wFrom) * (d0 / (d0 - d1));
            h.normal = n;
            h.collider = plane;
            hit = true;
            break;
          }
        }
      } else if (query) {
        // The start size is taken as a diameter. With no query installed, world collisions never
        // hit.
        hit = query(wFrom, wTo, p.startSize() * 0.5f, h);
      }
      if (hit && h.collider) {
        const Vector3 wv = local ? t->TransformDirection(v) : v;
        collisionEvents_[h.collider->gameObjectPtr()].emplace_back(h.point, h.normal, wv, h.collider);
        const float bounce = collision_.bounce.Evaluate(Pick(collision_.bounce.NeedsRandom()));
        const float dampen = collision_.dampen.Evaluate(Pick(collision_.dampen.NeedsRandom()));
        // Bounce scales the speed returned along the normal, dampen the whole result. Falling at 4
        // onto a floor with bounce 0.5: -4 + 1.5 * 4 = 2 upward, and dampen 0.25 leaves 1.5.
        // Bounce 0 only removes the part going into the surface.
        Vector3 r = (wv - h.normal * ((1.0f + bounce) * Vector3::Dot(wv, h.normal))) * (1.0f - dampen);
        // Lifted slightly off the surface so that the next step starts on the front side and can
        // hit it again.
        const Vector3 at = h.point + h.normal * 1e-4f;
        v = local ? t->InverseTransformDirection(r) : r;
        to = local ? t->InverseTransformPoint(at) : at;
        const float loss = collision_.lifetimeLoss.Evaluate(Pick(collision_.lifetimeLoss.NeedsRandom()));
        // The loss is a share of the start lifetime: 0.2 of 5 s takes 1 s. A particle that runs
        // out this way is removed below.
        p.set_remainingLifetime(p.remainingLifetime() - p.startLifetime() * loss);
      }
    }
    p.set_velocity(v);
    p.set_position(to);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime() <= kLifeTolerance; });
}

void ParticleSystem::Advance(float dt) {
  if (state_ != State::Playing) return;
  // Events last from one step to the next, so GetCollisionEvents must be read before the following
  // Advance.
  collisionEvents_.clear();
  // Moving comes before emission, so particles emitted in this step are neither aged nor moved
  // until the next one.
  MoveParticles(dt);
  if (emitting_) {
    float from = time_;
    float to = time_ + dt;
    const float duration = main_.duration;
    if (duration <= 0) {
      emitting_ = main_.loop;
    } else {
      // Splits a step that passes the end of the cycle. With duration 5, time 4.9 and dt 0.3, it
      // emits over 4.9 to 5, then over 0 to 0.2, and the clock ends at 0.2. A step longer than a
      // cycle goes round more than once.
      while (to >= duration) {
        EmitOver(from, duration);
        if (!main_.loop) {
          to = duration;
          emitting_ = false;
          break;
        }
        to -= duration;
        from = 0.0f;
        // Each new cycle fires its bursts afresh.
        std::fill(burstFired_.begin(), burstFired_.end(), 0);
      }
      if (emitting_) EmitOver(from, to);
      time_ = to;
    }
    // Rate over distance, from the distance the system moved this frame.
    if (auto* t = transformPtr()) {
      const Vector3 pos = t->position();
      const float perUnit = emission_.rateOverDistance.Evaluate(Pick(emission_.rateOverDistance.NeedsRandom()));
      if (emission_.enabled && perUnit > 0 && emitting_) {
        // Works like the rate over time: 2 per unit and a move of 0.8 give 1.6, so one is emitted
        // and 0.6 carried over.
        distanceAccumulator_ += Vector3::Distance(pos, lastPosition_) * perUnit;
        const auto n = static_cast<int32_t>(std::floor(distanceAccumulator_));
        distanceAccumulator_ -= static_cast<float>(n);
        Emit(n);
      }
      // Updated even when nothing is emitted by distance, so movement made while the module is
      // disabled is not paid out later.
      lastPosition_ = pos;
    }
  } else {
    // While the last particles die, the clock runs on to the duration and stops there; it never
    // moves back if it is already past it.
    time_ = std::min(time_ + dt, std::max(main_.duration, time_));
  }
  DeliverCollisions();
  // A collision callback may have stopped or paused the system; the state check keeps it from
  // finishing twice or while paused.
  if (!emitting_ && particles_.empty() && state_ == State::Playing) Finish();
}

void ParticleSystem::DeliverCollisions() {
  if (collisionEvents_.empty() || !collision_.sendCollisionMessages) return;
  GameObject* self = gameObjectPtr();
  // The hit objects are copied out first, because a callback that advances this system would clear
  // the map during the loop.
  std::vector<GameObject*> others;
  for (const auto& [go, events] : collisionEvents_) others.push_back(go);
  for (GameObject* other : others) {
    Ref<GameObject> o(other);
    if (!o) continue;
    // Both sides are told, each with the other object, once per pair and step however many
    // particles hit.
    ForEachBehaviour(self, [other](MonoBehaviour& mb) { mb.OnParticleCollision(other); });
    if (o && other != self) ForEachBehaviour(other, [self](MonoBehaviour& mb) { mb.OnParticleCollision(self); });
  }
}

// --- Particle access -------------------------------------------------------------

int32_t ParticleSystem::GetParticles(std::span<Particle> particles) const {
  const size_t n = std::min(particles.size(), particles_.size());
  std::copy_n(particles_.begin(), n, particles.begin());
  return static_cast<int32_t>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int32_t size) {
  if (size > static_cast<int32_t>(particles.size())) throw std::out_of_range("SetParticles: size exceeds the array");
  // maxParticles also limits particles set from outside; the rest of the array is ignored.
  const size_t n = std::min<size_t>(size < 0 ? particles.size() : static_cast<size_t>(size),
                                    static_cast<size_t>(std::max(main_.maxParticles, 0)));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

Color32 ParticleSystem::GetParticleCurrentColor(const Particle& p) const {
  Color c = p.startColor();
  if (colorOverLifetime_.enabled) {
    // With 2 s left of 5, the age is 0.6. A zero start lifetime counts as the end of life, and the
    // clamp below covers particles set with more time left than they started with.
    const float age = p.startLifetime() > 0 ? 1.0f - p.remainingLifetime() / p.startLifetime() : 1.0f;
    // A particle's own pick between two colours stays the same over its life.
    const float pick = static_cast<float>(p.randomSeed() % 1000u) / 999.0f;
    c *= colorOverLifetime_.color.Evaluate(Mathf::Clamp01(age), pick);
  }
  return Color32(c);
}

float ParticleSystem::GetParticleCurrentSize(const Particle& p) const { return p.startSize(); }

int32_t ParticleSystem::GetCollisionEvents(GameObject* other, std::vector<ParticleCollisionEvent>& events) const {
  events.clear();
  // The pointer serves only as a key, so null or an object that was not hit gives an empty list
  // and 0.
  auto it = collisionEvents_.find(other);
  if (it != collisionEvents_.end()) events = it->second;
  return static_cast<int32_t>(events.size());
}

int32_t ParticleSystem::GetSafeCollisionEventSize() const {
  size_t n = 0;
  // The longest list for a single object, not the sum: lists of 2 and 5 give 5.
  for (const auto& [go, events] : collisionEvents_) n = std::max(n, events.size());
  return static_cast<int32_t>(n);
}

void ParticleSystem::SetWorldCollisionQuery(WorldCollisionQuery query) { Systems().worldQuery = std::move(query); }

const std::vector<ParticleSystemCall>& ParticleSystem::Recorded() { return Systems().calls; }
void ParticleSystem::ClearRecorded() { Systems().calls.clear(); }

// --- Lifecycle -------------------------------------------------------------------

void ParticleSystem::OnEngineEnable() {
  if (!IsEnabled(this)) Systems().enabled.push_back(this);
  EnsureHook();
  if (main_.playOnAwake && state_ != State::Playing) {
    // A paused system is set to stopped first, so that PlaySelf restarts it from the beginning
    // instead of resuming.
    state_ = State::Stopped;
    PlaySelf();
  }
}

// Only leaves the update list; state and particles are kept, so a system that was playing carries
// on when it is enabled again.
void ParticleSystem::OnEngineDisable() { std::erase(Systems().enabled, this); }
// Erasing a pointer that is no longer in the list does nothing, so it does not matter whether a
// disable came first.
void ParticleSystem::OnEngineDestroy() { std::erase(Systems().enabled, this); }


}  // namespace engine

ENGINE_REGISTER_TYPE_NAMED(engine::ParticleSystem, ParticleSystem)
