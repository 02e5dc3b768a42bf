#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Where a particle hit an object: the point, the surface normal, the particle's velocity at the hit and
// the component it hit (a collider, or the transform of a collision plane).
class ParticleCollisionEvent {
 public:
  ParticleCollisionEvent() = default;
  ParticleCollisionEvent(const Vector3& intersection, const Vector3& normal, const Vector3& velocity,
                         const Ref<Component>& colliderComponent)
      : intersection_(intersection), normal_(normal), velocity_(velocity), colliderComponent_(colliderComponent) {}

  const Vector3& intersection() const { return intersection_; }
  const Vector3& normal() const { return normal_; }
  const Vector3& velocity() const { return velocity_; }
  const Ref<Component>& colliderComponent() const { return colliderComponent_; }

 private:
  Vector3 intersection_ = Vector3(0, 0, 0);
  Vector3 normal_ = Vector3(0, 0, 0);
  Vector3 velocity_ = Vector3(0, 0, 0);
  Ref<Component> colliderComponent_;
};

}  // namespace engine
