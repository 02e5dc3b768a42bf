#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Where a component came from: added by code, or read from a scene or prefab file (a clone keeps its
// original's origin).
enum class ComponentOrigin : uint8_t { Code, Content };

// Base of everything attached to a game object.
class Component : public Object {
 public:
  Component() = default;

  Ref<GameObject> gameObject() const;
  Ref<Transform> transform() const;
  GameObject* gameObjectPtr() const { return gameObject_; }
  Transform* transformPtr() const;

  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  bool TryGetComponent(Ref<T>& out) const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

  std::string ToString() const override;
  void set_name(std::string name) override;

  // Lifecycle state the engine keeps for every component.
  bool awake() const { return (life_ & kLifeAwake) != 0; }
  bool enabledCalled() const { return (life_ & kLifeEnabled) != 0; }
  ComponentOrigin origin() const { return origin_; }

 protected:
  // The engine's calls: the first time the component's object is active (or the component is added
  // to an active object), each time it becomes active and enabled, each time it stops being so,
  // and once when it is destroyed after having woken. MonoBehaviour maps them to Awake, OnEnable,
  // OnDisable and OnDestroy; the kits' components register with their systems here.
  virtual void OnEngineAwake() {}
  virtual void OnEngineEnable() {}
  virtual void OnEngineDisable() {}
  virtual void OnEngineDestroy() {}
  // Whether the component takes part when its object is active (a Behaviour's enabled flag).
  virtual bool IsEnabledForLifecycle() const { return true; }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class PlayerLoop;
  enum : uint8_t { kLifeAwake = 1, kLifeEnabled = 2 };
  GameObject* gameObject_ = nullptr;
  uint8_t life_ = 0;
  ComponentOrigin origin_ = ComponentOrigin::Code;
};

}  // namespace engine
