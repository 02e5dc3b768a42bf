#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/serialization/Fields.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderSlot;
class PhysicsWorld;
}  // namespace detail

// Base of the shapes the physics world knows. A collider takes part while its object is active and
// it is enabled; it belongs to the nearest Rigidbody on its object or above, else it is static.
class Collider : public Component {
 public:
  Collider() = default;
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value);

  Ref<Rigidbody> attachedRigidbody() const;
  Ref<PhysicMaterial> sharedMaterial() const { return sharedMaterial_; }
  void set_sharedMaterial(const Ref<PhysicMaterial>& m);
  // The collider's own material: a copy of the shared one made on first access.
  Ref<PhysicMaterial> material();
  void set_material(const Ref<PhysicMaterial>& m) { set_sharedMaterial(m); }

  // World-space bounds of the shape as the physics world holds it (empty when not in the world).
  Bounds bounds() const;

  static void DescribeFields(Fields<Collider>& f);

  // Engine internals.
  detail::ColliderSlot* slot() const { return slot_; }
  // The shape's parameters changed: the world rebuilds it before the next step or query.
  void MarkShapeDirty();

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  bool IsEnabledForLifecycle() const override { return enabled_; }

 private:
  friend class detail::PhysicsWorld;
  detail::ColliderSlot* slot_ = nullptr;
  Ref<PhysicMaterial> sharedMaterial_;
  Ref<PhysicMaterial> ownMaterial_;
  bool enabled_ = true;
  bool isTrigger_ = false;
};

}  // namespace engine
