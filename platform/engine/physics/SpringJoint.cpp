/*
 * Keeps a list of the enabled joints and, from one hook at the start of each fixed step, has each
 * of them apply its spring force. Enabling a joint installs the hook the first time and lists the
 * joint; disabling or destroying it takes it off again, because the list holds raw pointers.
 * ApplySpring works out the force afresh from the anchors' present positions and velocities.
 */
#include "engine/physics/SpringJoint.h"

#include <algorithm>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::SpringJoint, SpringJoint)

namespace engine {

namespace {

struct Joints {
  std::vector<SpringJoint*> enabled;
  bool hooked = false;
};

Joints& All() {
  static Joints j;
  return j;
}

void EnsureHook() {
  Joints& j = All();
  if (j.hooked) return;
  j.hooked = true;
  // Before FixedUpdate of each fixed step, so the forces reach the physics step that follows.
  Player::AddHook(Player::Phase::FixedUpdateStart, [] {
    // Walks a copy, because the list may change while a joint runs; the lookup below then skips
    // joints that have left it since.
    const auto snapshot = All().enabled;
    for (SpringJoint* joint : snapshot)
      if (std::find(All().enabled.begin(), All().enabled.end(), joint) != All().enabled.end())
        Player::Guard([&] { joint->ApplySpring(); });
  });
}

// The body that moves the joint's own end: the Rigidbody of its object.
Rigidbody* OwnBody(const SpringJoint& joint) {
  Ref<Rigidbody> rb = joint.GetComponent<Rigidbody>();
  return rb.get();
}

}  // namespace

SpringJoint::~SpringJoint() { std::erase(All().enabled, this); }

void SpringJoint::set_connectedBody(const Ref<Rigidbody>& body) {
  connectedBody_ = body;
  if (!autoConfigure_) return;
  const Vector3 world = WorldAnchor();
  connectedAnchor_ = body ? body->transformPtr()->InverseTransformPoint(world) : world;
}

Vector3 SpringJoint::WorldAnchor() const {
  const Transform* t = transformPtr();
  return t ? t->TransformPoint(anchor_) : anchor_;
}

Vector3 SpringJoint::WorldConnectedAnchor() const {
  if (connectedBody_) return connectedBody_->transformPtr()->TransformPoint(connectedAnchor_);
  return connectedAnchor_;
}

void SpringJoint::ApplySpring() {
  currentForce_ = Vector3::zero();
  const Vector3 a = WorldAnchor();
  const Vector3 b = WorldConnectedAnchor();
  const Vector3 apart = b - a;
  const float distance = apart.magnitude();
  // With maxDistance 2 and distance 5 the stretch is 3, so spring 10 pulls the connected body back
  // with 30 before damping. Below minDistance it is negative and the force pushes apart. Between
  // the limits it stays 0, which also leaves out the damper.
  float stretch = 0.0f;
  if (distance > maxDistance_) stretch = distance - maxDistance_;
  else if (distance < minDistance_) stretch = distance - minDistance_;
  // The distance check keeps the division below from blowing up when the anchors coincide and no
  // direction exists.
  if (stretch == 0.0f || distance <= 1e-6f) return;
  const Vector3 axis = apart / distance;  // from the own anchor to the connected one
  Rigidbody* own = OwnBody(*this);
  Rigidbody* other = connectedBody_.get();
  const Vector3 va = own && !own->isKinematic() ? own->GetPointVelocity(a) : Vector3::zero();
  const Vector3 vb = other && !other->isKinematic() ? other->GetPointVelocity(b) : Vector3::zero();
  const float separating = Vector3::Dot(vb - va, axis);
  const Vector3 force = axis * -(spring_ * stretch + damper_ * separating);
  currentForce_ = force;
  if (other) other->AddForceAtPosition(force, b, ForceMode::Force);
  if (own) own->AddForceAtPosition(-force, a, ForceMode::Force);
}

void SpringJoint::OnEngineEnable() {
  EnsureHook();
  auto& e = All().enabled;
  if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void SpringJoint::OnEngineDisable() { std::erase(All().enabled, this); }

void SpringJoint::OnEngineDestroy() { std::erase(All().enabled, this); }

}  // namespace engine
