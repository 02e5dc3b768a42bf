#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/MinMaxGradient.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleCollisionEvent.h"

namespace engine {

template <class T>
class Fields;

class GameObject;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemCollisionType { Planes = 0, World = 1 };

// A request made of a particle system, or its finishing, with the time.
struct ParticleSystemCall {
  double time = 0;
  double unscaledTime = 0;
  int64_t frame = 0;
  std::string operation;  // Play, Stop, Pause, Clear, Finished
  int32_t systemId = 0;
  std::string objectName;
};

// A particle emitter simulated on the CPU with the frame (after LateUpdate): particles are emitted at
// the system's position along its forward axis, age, fall with the gravity modifier and collide with
// collision planes (or the world, through a query the physics layer installs). A system that stops
// emitting finishes once its last particle died: it reports "Finished", then runs its stop action
// (the Callback action sends OnParticleSystemStopped to the object's behaviours).
class ParticleSystem : public Component {
 public:
  using Particle = engine::Particle;
  using Burst = engine::ParticleBurst;
  using MinMaxCurve = engine::MinMaxCurve;
  using MinMaxGradient = engine::MinMaxGradient;

#define ENGINE_PS_PROPERTY(Type, name, field) \
  Type name() const { return ps_->field; }    \
  void set_##name(Type v) { ps_->field = v; }

  class MainModule {
   public:
    explicit MainModule(ParticleSystem* ps) : ps_(ps) {}
    ENGINE_PS_PROPERTY(float, duration, main_.duration)
    ENGINE_PS_PROPERTY(bool, loop, main_.loop)
    ENGINE_PS_PROPERTY(MinMaxCurve, startLifetime, main_.startLifetime)
    ENGINE_PS_PROPERTY(MinMaxCurve, startSpeed, main_.startSpeed)
    ENGINE_PS_PROPERTY(MinMaxCurve, startSize, main_.startSize)
    ENGINE_PS_PROPERTY(MinMaxGradient, startColor, main_.startColor)
    ENGINE_PS_PROPERTY(MinMaxCurve, gravityModifier, main_.gravityModifier)
    ENGINE_PS_PROPERTY(ParticleSystemSimulationSpace, simulationSpace, main_.simulationSpace)
    ENGINE_PS_PROPERTY(float, simulationSpeed, main_.simulationSpeed)
    ENGINE_PS_PROPERTY(bool, useUnscaledTime, main_.useUnscaledTime)
    ENGINE_PS_PROPERTY(bool, playOnAwake, main_.playOnAwake)
    ENGINE_PS_PROPERTY(ParticleSystemStopAction, stopAction, main_.stopAction)
    int32_t maxParticles() const { return ps_->main_.maxParticles; }
    void set_maxParticles(int32_t v) { ps_->main_.maxParticles = v < 0 ? 0 : v; }

   private:
    ParticleSystem* ps_;
  };

  class EmissionModule {
   public:
    explicit EmissionModule(ParticleSystem* ps) : ps_(ps) {}
    ENGINE_PS_PROPERTY(bool, enabled, emission_.enabled)
    ENGINE_PS_PROPERTY(MinMaxCurve, rateOverTime, emission_.rateOverTime)
    ENGINE_PS_PROPERTY(MinMaxCurve, rateOverDistance, emission_.rateOverDistance)
    int32_t burstCount() const { return static_cast<int32_t>(ps_->emission_.bursts.size()); }
    void set_burstCount(int32_t n) { ps_->emission_.bursts.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    // Copies up to bursts.size() bursts; returns how many.
    int32_t GetBursts(std::span<Burst> bursts) const;
    // Sets the first `size` bursts of the array (all when size is -1).
    void SetBursts(std::span<const Burst> bursts, int32_t size = -1);
    Burst GetBurst(int32_t index) const;
    void SetBurst(int32_t index, const Burst& burst);

   private:
    ParticleSystem* ps_;
  };

  class CollisionModule {
   public:
    explicit CollisionModule(ParticleSystem* ps) : ps_(ps) {}
    ENGINE_PS_PROPERTY(bool, enabled, collision_.enabled)
    ENGINE_PS_PROPERTY(ParticleSystemCollisionType, type, collision_.type)
    ENGINE_PS_PROPERTY(MinMaxCurve, bounce, collision_.bounce)
    ENGINE_PS_PROPERTY(MinMaxCurve, dampen, collision_.dampen)
    ENGINE_PS_PROPERTY(MinMaxCurve, lifetimeLoss, collision_.lifetimeLoss)
    ENGINE_PS_PROPERTY(bool, sendCollisionMessages, collision_.sendCollisionMessages)
    // Collision planes: each plane passes through its transform's position, facing its up axis.
    void AddPlane(const Ref<Transform>& plane) { ps_->collision_.planes.push_back(plane); }
    void RemovePlane(int32_t index);
    void SetPlane(int32_t index, const Ref<Transform>& plane);
    Ref<Transform> GetPlane(int32_t index) const;
    int32_t planeCount() const { return static_cast<int32_t>(ps_->collision_.planes.size()); }

   private:
    ParticleSystem* ps_;
  };

  class ColorOverLifetimeModule {
   public:
    explicit ColorOverLifetimeModule(ParticleSystem* ps) : ps_(ps) {}
    ENGINE_PS_PROPERTY(bool, enabled, colorOverLifetime_.enabled)
    ENGINE_PS_PROPERTY(MinMaxGradient, color, colorOverLifetime_.color)

   private:
    ParticleSystem* ps_;
  };
#undef ENGINE_PS_PROPERTY

  MainModule main() { return MainModule(this); }
  EmissionModule emission() { return EmissionModule(this); }
  CollisionModule collision() { return CollisionModule(this); }
  ColorOverLifetimeModule colorOverLifetime() { return ColorOverLifetimeModule(this); }

  // With children: this system and every system below its object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  bool IsAlive(bool withChildren = true);

  // Playing: started and not paused, until it finished (emission over and every particle dead).
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  void set_time(float t);
  int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }

  // Copies up to particles.size() live particles; returns how many.
  int32_t GetParticles(std::span<Particle> particles) const;
  int32_t GetParticles(std::vector<Particle>& particles) const { return GetParticles(std::span<Particle>(particles)); }
  // Replaces the live particles by the first `size` of the array (all when size is -1); particles
  // whose remaining lifetime is 0 or less die at the next update.
  void SetParticles(std::span<const Particle> particles, int32_t size = -1);
  void SetParticles(const std::vector<Particle>& particles, int32_t size = -1) {
    SetParticles(std::span<const Particle>(particles), size);
  }
  // The particle's colour now: its start colour times the colour over lifetime when that is enabled.
  Color32 GetParticleCurrentColor(const Particle& particle) const;
  float GetParticleCurrentSize(const Particle& particle) const;

  // The collision events of the last update against one object; the list is resized to their count.
  int32_t GetCollisionEvents(GameObject* other, std::vector<ParticleCollisionEvent>& events) const;
  int32_t GetSafeCollisionEventSize() const;

  // The physics layer answers world collisions: a segment (world space) and a radius give a hit.
  struct WorldHit {
    Vector3 point;
    Vector3 normal;
    Ref<Component> collider;
  };
  using WorldCollisionQuery = std::function<bool(const Vector3& from, const Vector3& to, float radius, WorldHit& hit)>;
  static void SetWorldCollisionQuery(WorldCollisionQuery query);

  // Every request and finishing of any system in this run, in order.
  static const std::vector<ParticleSystemCall>& Recorded();
  static void ClearRecorded();

  // Simulates dt seconds (already scaled by the simulation speed).
  void Advance(float dt);
  // In content: {"main": {...}, "emission": {...}, "collision": {...}, "colorOverLifetime": {...}}.
  static void DescribeFields(Fields<ParticleSystem>& f);

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  void OnEngineDestroy() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct MainSettings {
    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxGradient startColor = Color::white();
    MinMaxCurve gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int32_t maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    static void DescribeFields(Fields<MainSettings>& f);
  };
  struct EmissionSettings {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;
    MinMaxCurve rateOverDistance = 0.0f;
    std::vector<Burst> bursts;
    static void DescribeFields(Fields<EmissionSettings>& f);
  };
  struct CollisionSettings {
    bool enabled = false;
    ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
    std::vector<Ref<Transform>> planes;
    MinMaxCurve bounce = 1.0f;
    MinMaxCurve dampen = 0.0f;
    MinMaxCurve lifetimeLoss = 0.0f;
    bool sendCollisionMessages = false;
    static void DescribeFields(Fields<CollisionSettings>& f);
  };
  struct ColorOverLifetimeSettings {
    bool enabled = false;
    MinMaxGradient color = Gradient();
    static void DescribeFields(Fields<ColorOverLifetimeSettings>& f);
  };

  std::vector<ParticleSystem*> Targets(bool withChildren);
  void Record(const char* operation);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Finish();
  void EmitOver(float from, float to);
  void Emit(int32_t count);
  void MoveParticles(float dt);
  void DeliverCollisions();

  MainSettings main_;
  EmissionSettings emission_;
  CollisionSettings collision_;
  ColorOverLifetimeSettings colorOverLifetime_;

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0.0f;
  float rateAccumulator_ = 0.0f;
  float distanceAccumulator_ = 0.0f;
  Vector3 lastPosition_ = Vector3(0, 0, 0);
  std::vector<int32_t> burstFired_;  // per burst: repeats fired in the current cycle
  uint32_t nextSeed_ = 1;
  std::vector<Particle> particles_;
  std::unordered_map<GameObject*, std::vector<ParticleCollisionEvent>> collisionEvents_;
};

}  // namespace engine
