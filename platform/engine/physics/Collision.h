#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of contact, seen from the receiving collider.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider towards this one
  float separation = 0.0f;
  Ref<Collider> thisCollider_;
  Ref<Collider> otherCollider_;
  Collider* thisCollider() const { return thisCollider_.get(); }
  Collider* otherCollider() const { return otherCollider_.get(); }
};

// A collision as one of the two colliders receives it: everything here describes the other one.
class Collision {
 public:
  Collider* collider() const { return collider_.get(); }
  Rigidbody* rigidbody() const { return rigidbody_.get(); }
  Transform* transform() const;
  GameObject* gameObject() const;
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  Vector3 impulse() const { return impulse_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  ContactPoint GetContact(int index) const;
  int GetContacts(std::vector<ContactPoint>& out) const {
    out = contacts_;
    return contactCount();
  }

  // Filled by the physics world.
  Ref<Collider> collider_;
  Ref<Rigidbody> rigidbody_;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace engine
