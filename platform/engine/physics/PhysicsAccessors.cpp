// Accessors of the physics value types that reach through their references.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider();
  // Null both without a collider and for a collider that has no body.
  return c ? c->attachedRigidbody().get() : nullptr;
}

Transform* RaycastHit::transform() const {
  // The body wins over the collider, so a hit on a child's collider reports the transform of the
  // object that carries the body.
  if (Rigidbody* rb = rigidbody()) return rb->transformPtr();
  Collider* c = collider();
  return c ? c->transformPtr() : nullptr;
}

Transform* Collision::transform() const {
  // Same order as RaycastHit::transform: body first, then the collider itself.
  if (Rigidbody* rb = rigidbody()) return rb->transformPtr();
  Collider* c = collider();
  return c ? c->transformPtr() : nullptr;
}

GameObject* Collision::gameObject() const {
  // Follows the same choice as transform(), so both name the same object.
  if (Rigidbody* rb = rigidbody()) return rb->gameObjectPtr();
  Collider* c = collider();
  return c ? c->gameObjectPtr() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
  // With 3 contacts, 0 to 2 are valid; with none, every index throws.
  if (index < 0 || index >= contactCount()) throw std::out_of_range("Collision contact index out of range");
  return contacts_[index];
}

Rigidbody* ControllerColliderHit::rigidbody() const {
  Collider* c = collider();
  return c ? c->attachedRigidbody().get() : nullptr;
}

GameObject* ControllerColliderHit::gameObject() const {
  // Gives the collider's own object even when a body is attached, unlike Collision::gameObject.
  Collider* c = collider();
  return c ? c->gameObjectPtr() : nullptr;
}

Transform* ControllerColliderHit::transform() const {
  // Does not look at the body either; callers that want it go through rigidbody().
  Collider* c = collider();
  return c ? c->transformPtr() : nullptr;
}

}  // namespace engine
