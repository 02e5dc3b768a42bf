#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace engine {

class Collider;
class Collision;
class ControllerColliderHit;

// Base of the game's scene components. The player loop calls the lifecycle messages in the order
// docs/frame-order.md gives; a message a type does not override costs nothing after its first frame.
class MonoBehaviour : public Behaviour {
 public:
  MonoBehaviour() = default;
  ~MonoBehaviour() override;

  // Lifecycle messages.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { overrides_ &= ~kFixedUpdate; }
  virtual void Update() { overrides_ &= ~kUpdate; }
  virtual void LateUpdate() { overrides_ &= ~kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnValidate() {}
  virtual void OnGUI() {}

  // Physics messages (delivered in the fixed step, to every listening component of both objects).
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

  // Animation messages. A type that overrides OnAnimatorMove takes over applying root motion.
  virtual void OnAnimatorMove() { overrides_ &= ~kAnimatorMove; }
  virtual void OnAnimatorIK(int /*layerIndex*/) {}

  // Hierarchy and rendering messages.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnParticleSystemStopped() {}
  virtual void OnParticleCollision(GameObject* /*other*/) {}
  // Gizmo messages: raised only by a gizmo pass (Gizmos::DrawScene).
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}

  // Coroutines. A coroutine stops when its behaviour is destroyed or its game object deactivated.
  StartedCoroutine StartCoroutine(Coroutine routine);
  void StopCoroutine(const StartedCoroutine& routine);
  void StopAllCoroutines();

  // Calls a function (or a message by name) after `time` seconds of scaled time, optionally repeating.
  void Invoke(std::function<void()> fn, float time);
  void Invoke(const std::string& methodName, float time);
  void InvokeRepeating(std::function<void()> fn, float time, float repeatRate);
  void InvokeRepeating(const std::string& methodName, float time, float repeatRate);
  void CancelInvoke();
  bool IsInvoking() const;

  // Delivers a message by method name with one argument; true when this component handles it.
  // Component types name their message handlers once (see MessageTable); the default looks them up.
  virtual bool ReceiveMessage(std::string_view methodName, const std::any& arg);

  bool started() const { return (state_ & kStarted) != 0; }
  // False once OnAnimatorMove was called and found not overridden.
  bool handlesAnimatorMove() const { return (overrides_ & kAnimatorMove) != 0; }

 protected:
  void OnEngineAwake() override;
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  void OnEngineDestroy() override;

 private:
  friend class GameObject;
  friend class PlayerLoop;
  enum : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAnimatorMove = 8 };
  enum : uint8_t { kStarted = 1, kStartPending = 2 };
  bool runnable() const { return (state_ & kStarted) && enabledCalled(); }
  uint8_t overrides_ = kUpdate | kFixedUpdate | kLateUpdate | kAnimatorMove;
  uint8_t state_ = 0;
  std::vector<StartedCoroutine> invokes_;
};

}  // namespace engine
