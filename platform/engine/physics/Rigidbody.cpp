/*
 * Connects the rigid body component to its Bullet body, which is reached through a slot in the
 * physics world. Enabling and disabling add and remove the body. Setters keep their value in the
 * component and, when a body exists, pass it on; getters prefer the live body and fall back to the
 * stored value or the transform. The slot and its body are tested separately, as a slot may have
 * no body yet. Forces need a live, non-kinematic body and are otherwise dropped, not queued.
 */
#include "engine/physics/Rigidbody.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/PhysicsWorld.h"

ENGINE_REGISTER_TYPE_NAMED(engine::Rigidbody, Rigidbody)

namespace engine {

void Rigidbody::DescribeFields(Fields<Rigidbody>& f) {
  // The velocities, maxAngularVelocity_ and detectCollisions_ are not listed, so they are not
  // among the described fields.
  f("mass", &Rigidbody::mass_)("drag", &Rigidbody::drag_)("angularDrag", &Rigidbody::angularDrag_)(
      "useGravity", &Rigidbody::useGravity_)("isKinematic", &Rigidbody::isKinematic_)(
      "constraints", &Rigidbody::constraints_)("interpolation", &Rigidbody::interpolation_)(
      "collisionDetectionMode", &Rigidbody::collisionDetectionMode_);
}

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

Rigidbody::~Rigidbody() {
  // Takes a body that is still registered out of the world, which would otherwise be left with a
  // pointer to a destroyed component.
  if (slot_) PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::OnEngineEnable() { PhysicsWorld::Get().AddBody(this); }
void Rigidbody::OnEngineDisable() { PhysicsWorld::Get().RemoveBody(this); }

void Rigidbody::set_mass(float m) {
  // Bullet treats mass 0 as a static body, so zero and negative values become 1e-7.
  mass_ = m < 1e-7f ? 1e-7f : m;
  PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::set_useGravity(bool v) {
  useGravity_ = v;
  if (slot_ && slot_->body) {
    slot_->body->setGravity(v ? ToBt(PhysicsWorld::Get().gravity) : btVector3(0, 0, 0));
    // A sleeping body would not react to the new gravity until something else woke it.
    slot_->body->activate();
  }
}

void Rigidbody::set_isKinematic(bool v) {
  if (isKinematic_ == v) return;
  // Set before the rebuild, so that the new body is made from the new value.
  isKinematic_ = v;
  if (slot_) PhysicsWorld::Get().RebuildBodyNow(this);
}

void Rigidbody::set_constraints(RigidbodyConstraints c) {
  constraints_ = c;
  if (slot_ && slot_->body) {
    const auto b = static_cast<int32_t>(c);
    // Bits 2, 4 and 8 freeze movement along x, y and z; 16, 32 and 64 freeze rotation about them.
    // A factor of 0 blocks an axis: the value 10 (2 | 8) gives the linear factor (0, 1, 0).
    slot_->body->setLinearFactor(btVector3(b & 2 ? 0 : 1, b & 4 ? 0 : 1, b & 8 ? 0 : 1));
    slot_->body->setAngularFactor(btVector3(b & 16 ? 0 : 1, b & 32 ? 0 : 1, b & 64 ? 0 : 1));
  }
}

void Rigidbody::set_freezeRotation(bool v) {
  // Changes the rotation bits only, so frozen positions stay frozen, and goes through
  // set_constraints to update the body's factors.
  set_constraints(v ? constraints_ | RigidbodyConstraints::FreezeRotation
                    : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::set_detectCollisions(bool v) {
  detectCollisions_ = v;
  if (slot_) PhysicsWorld::Get().BodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
  // A kinematic body's speed is read from the slot, not from Bullet's velocity.
  if (slot_ && slot_->body) return isKinematic_ ? slot_->kinematicVelocity : FromBt(slot_->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::set_velocity(const Vector3& v) {
  velocity_ = v;
  if (slot_ && slot_->body && !isKinematic_) {
    // The factor clears frozen axes: (3, 2, 1) with x frozen becomes (0, 2, 1). velocity_ keeps
    // the full vector.
    slot_->body->setLinearVelocity(ToBt(v) * slot_->body->getLinearFactor());
    // Setting zero does not wake a body that is at rest.
    if (v.sqrMagnitude() > 0) slot_->body->activate();
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (slot_ && slot_->body) return isKinematic_ ? slot_->kinematicAngular : FromBt(slot_->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (slot_ && slot_->body && !isKinematic_) {
    slot_->body->setAngularVelocity(ToBt(w) * slot_->body->getAngularFactor());
    if (w.sqrMagnitude() > 0) slot_->body->activate();
  }
}

Vector3 Rigidbody::position() const {
  if (slot_ && slot_->body) {
    // After MovePosition a dynamic body already reports its target, while a kinematic one reports
    // its present pose.
    if (slot_->hasTargetPos && !isKinematic_) return slot_->targetPos;
    return FromBt(slot_->body->getWorldTransform().getOrigin());
  }
  return transformPtr() ? transformPtr()->position() : Vector3::zero();
}

void Rigidbody::set_position(const Vector3& p) {
  if (!slot_ || !slot_->body) {
    if (transformPtr()) transformPtr()->set_position(p);
    return;
  }
  btTransform t = slot_->body->getWorldTransform();
  t.setOrigin(ToBt(p));
  slot_->body->setWorldTransform(t);
  // Without this, Bullet would still interpolate from the pose before the teleport.
  slot_->body->setInterpolationWorldTransform(t);
  // Drops a pending MovePosition, which would otherwise pull the body away again.
  slot_->hasTargetPos = false;
  slot_->body->activate();
  // The transform follows at once so the next step does not undo the move.
  transformPtr()->set_position(p);
  // Read back from the transform and not taken from p, since a parent's space can round the value.
  slot_->pos = transformPtr()->position();
}

Quaternion Rigidbody::rotation() const {
  if (slot_ && slot_->body) {
    if (slot_->hasTargetRot && !isKinematic_) return slot_->targetRot;
    return FromBt(slot_->body->getWorldTransform().getRotation());
  }
  return transformPtr() ? transformPtr()->rotation() : Quaternion::identity();
}

void Rigidbody::set_rotation(const Quaternion& q) {
  if (!slot_ || !slot_->body) {
    if (transformPtr()) transformPtr()->set_rotation(q);
    return;
  }
  btTransform t = slot_->body->getWorldTransform();
  // Replaces only the rotation; the origin in t stays.
  t.setRotation(ToBt(q.normalized()));
  slot_->body->setWorldTransform(t);
  slot_->body->setInterpolationWorldTransform(t);
  slot_->hasTargetRot = false;
  slot_->body->activate();
  transformPtr()->set_rotation(q);
  slot_->rot = transformPtr()->rotation();
}

void Rigidbody::MovePosition(const Vector3& p) {
  if (!slot_) {
    if (transformPtr()) transformPtr()->set_position(p);
    return;
  }
  // Only records the target, so a second call before the step replaces the first. Without a slot
  // the transform moves at once.
  slot_->hasTargetPos = true;
  slot_->targetPos = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (!slot_) {
    if (transformPtr()) transformPtr()->set_rotation(q);
    return;
  }
  slot_->hasTargetRot = true;
  // Kept at unit length, because rotation() may return it before the step and AddRelativeForce
  // rotates by it.
  slot_->targetRot = q.normalized();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!slot_ || !slot_->body || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Bullet divides by mass, so multiplying first cancels it: acceleration 3 at mass 2 applies
    // force 6 and gives 3 again. VelocityChange does the same with an impulse.
    case ForceMode::Acceleration: b->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f * mass_); break;
  }
  b->activate();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!slot_ || !slot_->body || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    // Adds to the spin directly, since inertia depends on the axis and a single mass factor could
    // not cancel it.
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
    // Summed in the slot, so several calls add up.
    case ForceMode::Acceleration: slot_->angularAccel = slot_->angularAccel + torque; break;
  }
  b->activate();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (!slot_ || !slot_->body || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  // The lever arm from the centre of mass, in world axes. A force applied exactly there gives no
  // torque.
  const btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, rel); break;
    case ForceMode::Acceleration: b->applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: b->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(f * mass_, rel); break;
  }
  b->activate();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  const Vector3 v = velocity();
  const Vector3 w = angularVelocity();
  // With spin (0, 1, 0) and a point 1 unit along x, the cross product adds (0, 0, -1) to the
  // linear velocity.
  return v + Vector3::Cross(w, worldPoint - position());
}

void Rigidbody::Sleep() {
  if (slot_ && slot_->body && !isKinematic_) {
    // Speeds are cleared first, so the body does not resume its old motion when woken.
    slot_->body->setLinearVelocity(btVector3(0, 0, 0));
    slot_->body->setAngularVelocity(btVector3(0, 0, 0));
    slot_->body->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (slot_ && slot_->body && !isKinematic_) slot_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  // Kinematic bodies and those outside the world never count as sleeping.
  if (!slot_ || !slot_->body || isKinematic_) return false;
  return slot_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
