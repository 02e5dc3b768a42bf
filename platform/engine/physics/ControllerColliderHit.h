/*
 * Bundles the objects and the contact geometry of one hit behind read-only accessors, while the
 * fields themselves stay public so that they can be written directly. rigidbody, gameObject and
 * transform have no field of their own, so a writer has nothing to set for them.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A collider that a character controller's Move ran into.
class ControllerColliderHit {
 public:
  CharacterController* controller() const { return controller_.get(); }
  Collider* collider() const { return collider_.get(); }
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  Vector3 point() const { return point_; }
  Vector3 normal() const { return normal_; }
  Vector3 moveDirection() const { return moveDirection_; }
  float moveLength() const { return moveLength_; }

  // Filled by the controller.
  Ref<CharacterController> controller_;
  Ref<Collider> collider_;
  Vector3 point_;
  Vector3 normal_;
  Vector3 moveDirection_;
  float moveLength_ = 0.0f;
};

}  // namespace engine
