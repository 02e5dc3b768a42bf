/*
 * Links components to the game object that holds them and turns a change of a behaviour's enabled
 * flag into lifecycle calls. Without a game object the lookups give an empty result, except tag(),
 * which throws because it has no string to refer to.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/detail/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Ref<GameObject> Component::gameObject() const {
  return gameObject_ ? Ref<GameObject>(gameObject_) : Ref<GameObject>();
}

Transform* Component::transformPtr() const { return gameObject_ ? gameObject_->transformPtr() : nullptr; }

Ref<Transform> Component::transform() const {
  Transform* t = transformPtr();
  return t ? Ref<Transform>(t) : Ref<Transform>();
}

const std::string& Component::tag() const {
  if (!gameObject_) throw NullReferenceException();
  return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

// A component's name is its object's name.
void Component::set_name(std::string name) {
  if (gameObject_) gameObject_->set_name(name);
  Object::set_name(std::move(name));
}

std::string Component::ToString() const {
  return (gameObject_ ? gameObject_->name() : name()) + " (" + TypeName() + ")";
}

void Behaviour::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before waking, or while the object is inactive, only the flag changes and the player loop is
  // not called.
  if (!alive() || !gameObject_ || !gameObject_->activeInHierarchy() || !awake()) return;
  if (value)
    PlayerLoop::Activate(this);
  else
    PlayerLoop::Deactivate(this);
}

// Reads the lifecycle bit and not enabled_, which stays true while the object is inactive.
bool Behaviour::isActiveAndEnabled() const { return enabledCalled(); }

}  // namespace engine
