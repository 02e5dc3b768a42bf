/*
 * Ties colliders to the physics world. Enabling adds a collider and disabling removes it; in
 * between, slot_ points to the world's record of it. Property setters store their value and, if a
 * slot exists, tell the world to update or re-add the collider; without one the value simply waits
 * until the collider is added. The capsule and mesh code that needs checks or geometry is here
 * too, along with type registration for the concrete shapes.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/rendering/Mesh.h"

ENGINE_REGISTER_TYPE_NAMED(engine::BoxCollider, BoxCollider)
ENGINE_REGISTER_TYPE_NAMED(engine::SphereCollider, SphereCollider)
ENGINE_REGISTER_TYPE_NAMED(engine::CapsuleCollider, CapsuleCollider)
ENGINE_REGISTER_TYPE_NAMED(engine::MeshCollider, MeshCollider)

namespace engine {

using detail::PhysicsWorld;

void Collider::DescribeFields(Fields<Collider>& f) {
  f("enabled", &Collider::enabled_)("isTrigger", &Collider::isTrigger_)("sharedMaterial", &Collider::sharedMaterial_);
}

Collider::~Collider() {
  // A collider destroyed while still registered must leave the world, which would otherwise keep a
  // dangling pointer.
  if (slot_) PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::OnEngineEnable() { PhysicsWorld::Get().AddCollider(this); }
void Collider::OnEngineDisable() { PhysicsWorld::Get().RemoveCollider(this); }

void Collider::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  GameObject* go = gameObjectPtr();
  // On an inactive or not yet awake object only the flag changes; IsEnabledForLifecycle() reports
  // it later.
  if (!alive() || !go || !go->activeInHierarchy() || !awake()) return;
  if (value)
    PlayerLoop::Activate(this);
  else
    PlayerLoop::Deactivate(this);
}

void Collider::set_isTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  if (slot_) {
    // A trigger of a body is its own object; a solid one is part of the body's shape.
    auto& w = PhysicsWorld::Get();
    w.RemoveCollider(this);
    w.AddCollider(this);
  }
}

void Collider::MarkShapeDirty() {
  if (slot_) PhysicsWorld::Get().ColliderChanged(this);
}

void Collider::set_sharedMaterial(const Ref<PhysicMaterial>& m) {
  sharedMaterial_ = m;
  MarkShapeDirty();
}

Ref<PhysicMaterial> Collider::material() {
  // The copy is reused only while it is still the shared material. After another one is assigned,
  // the next call copies that instead; with none assigned, the result is a material with default
  // values.
  if (ownMaterial_ && ownMaterial_ == sharedMaterial_) return ownMaterial_;
  auto copy = Object::New<PhysicMaterial>();
  if (const PhysicMaterial* src = sharedMaterial_.get()) {
    copy->set_name(src->name() + " (Instance)");
    copy->set_dynamicFriction(src->dynamicFriction());
    copy->set_staticFriction(src->staticFriction());
    copy->set_bounciness(src->bounciness());
    copy->set_frictionCombine(src->frictionCombine());
    copy->set_bounceCombine(src->bounceCombine());
  }
  ownMaterial_ = copy;
  set_sharedMaterial(copy);
  return copy;
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  // Empty for a static collider, and also for one outside the world, even if a Rigidbody sits
  // above it.
  if (slot_) return slot_->owner ? Ref<Rigidbody>(slot_->owner->rb) : Ref<Rigidbody>();
  return {};
}

Bounds Collider::bounds() const {
  if (!slot_) return Bounds();
  btVector3 lo, hi;
  // A compound child has no world pose of its own, so the body's pose and the child's local pose
  // are combined: an unrotated body at x = 5 with a child at x = 2 gives x = 7.
  if (slot_->compoundChild) {
    const btTransform pose = slot_->owner->body->getWorldTransform() *
                             slot_->owner->compound->getChildTransform(slot_->childIndex);
    slot_->shape->getAabb(pose, lo, hi);
  } else {
    slot_->shape->getAabb(slot_->object->getWorldTransform(), lo, hi);
  }
  Bounds b;
  b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
  return b;
}

void CapsuleCollider::set_direction(int d) {
  // Checked before storing, so a rejected value leaves the capsule unchanged.
  if (d < 0 || d > 2) throw std::invalid_argument("CapsuleCollider direction must be 0, 1 or 2");
  direction_ = d;
  MarkShapeDirty();
}

void MeshCollider::DescribeFields(Fields<MeshCollider>& f) {
  f.Base<Collider>()("convex", &MeshCollider::convex_)("sharedMesh", &MeshCollider::sharedMesh_)(
      "vertices", &MeshCollider::vertices_)("triangles", &MeshCollider::triangles_);
}

void MeshCollider::set_sharedMesh(const Ref<Mesh>& mesh) {
  sharedMesh_ = mesh;
  MarkShapeDirty();
}

void MeshCollider::GetGeometry(std::vector<Vector3>& vertices, std::vector<int32_t>& triangles,
                               std::vector<Vector2>* uv) const {
  // A shared mesh takes precedence over the collider's own arrays. If it is unreadable the result
  // is empty geometry, not a fallback to those arrays.
  if (const Mesh* m = sharedMesh_.get()) {
    if (m->isReadable()) {
      vertices = m->vertices();
      triangles = m->triangles();
      if (uv) *uv = m->uv();
    } else {
      Debug::LogError("The mesh of a MeshCollider must be readable", this);
      vertices.clear();
      triangles.clear();
    }
    return;
  }
  vertices = vertices_;
  triangles = triangles_;
  if (uv) uv->clear();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles) {
  // All checks run before anything is stored, so a throw keeps the old geometry. With 3 vertices,
  // indices 0 to 2 pass and 3 throws; empty arrays are accepted. While a shared mesh is set,
  // GetGeometry keeps returning that mesh instead of these arrays.
  if (triangles.size() % 3 != 0) throw std::invalid_argument("MeshCollider triangles must come in threes");
  for (int32_t i : triangles)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size())
      throw std::out_of_range("MeshCollider triangle index out of range");
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  MarkShapeDirty();
}

}  // namespace engine
