/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet world and carries the results
 * back. Solid colliders under a registered Rigidbody become children of that body's compound
 * shape; triggers, controllers and colliders without a body get a collision object of their own.
 * In a step, Sync pushes changed transforms to Bullet, Bullet advances, WriteBack moves the
 * transforms, and the contacts are compared with the previous set to send enter, stay and exit
 * events. Slots join both sides: components and Bullet's user pointers lead to them, and their
 * sequence numbers fix the order of bodies, colliders and pairs.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Contact points further apart than this do not count as touching.
constexpr float kContactTouch = 1e-3f;

// Compares exactly, without a tolerance: the stored values were themselves read from the
// transform, so an untouched one matches and even a tiny deliberate move counts as a change.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

int LayerOf(const Component* c) { return c && c->gameObjectPtr() ? c->gameObjectPtr()->layer() : 0; }

class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  // Bullet asks this for overlapping pairs before it computes contacts, so a refused pair yields
  // neither a push nor an event.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && PhysicsWorld::Get().ObjectsMayCollide(a, b);
  }
};

const PhysicMaterial* MaterialOf(const Collider* c) { return c ? c->sharedMaterial().get() : nullptr; }

// Friction and bounciness of a contact from both colliders' materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                      const btCollisionObjectWrapper* w1, int, int i1) {
  // Bullet calls this as contact points are added to objects flagged CF_CUSTOM_MATERIAL_CALLBACK,
  // which RebuildStandalone and RebuildBody both set. The values written here replace those Bullet
  // derived from the two objects, so children of one compound can each have their own material.
  auto& pw = PhysicsWorld::Get();
  const PhysicMaterial* m0 = MaterialOf(pw.Resolve(w0->getCollisionObject(), i0));
  const PhysicMaterial* m1 = MaterialOf(pw.Resolve(w1->getCollisionObject(), i1));
  static const PhysicMaterial defaults;
  if (!m0) m0 = &defaults;
  if (!m1) m1 = &defaults;
  cp.m_combinedFriction = PhysicMaterial::Combine(m0->dynamicFriction(), m0->frictionCombine(),
                                                  m1->dynamicFriction(), m1->frictionCombine());
  cp.m_combinedRestitution =
      PhysicMaterial::Combine(m0->bounciness(), m0->bounceCombine(), m1->bounciness(), m1->bounceCombine());
  return true;
}

// The behaviour a component is, as dynamic_cast finds it. The offset from the component to it is
// one per dynamic type, so a small table by type remembers it (the contact callbacks look at every
// component of both objects of every pair, every step). The physics step runs on the main thread.
MonoBehaviour* AsBehaviour(Component* c) {
  // Offset 0 is a valid answer, when the behaviour part starts where the component does, so "not a
  // behaviour" needs a value no real offset takes.
  constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
  };
  static std::array<Entry, 256> table;
  const std::type_info* type = &typeid(*c);
  // Shifts out the low address bits, which alignment makes much alike; the mask works only while
  // the table size is a power of two. A type at 0x1230 gives 0x123 & 0xFF, entry 0x23. Two types
  // on one entry evict each other, which costs another dynamic_cast but no wrong answer, since the
  // stored type is checked first.
  Entry& e = table[(reinterpret_cast<uintptr_t>(type) >> 4) & (table.size() - 1)];
  if (e.type != type) {
    auto* mb = dynamic_cast<MonoBehaviour*>(c);
    e.type = type;
    e.offset = mb ? reinterpret_cast<char*>(mb) - reinterpret_cast<char*>(c) : kNone;
  }
  return e.offset == kNone ? nullptr : reinterpret_cast<MonoBehaviour*>(reinterpret_cast<char*>(c) + e.offset);
}

// Calls fn for the live, awake behaviours on the collider's object and on its body's object. When
// both are the same object it is listed once, so no behaviour hears an event twice.
template <class Fn>
void SendToListeners(Collider* self, Fn&& fn) {
  if (!self || !self->alive()) return;
  std::array<GameObject*, 2> targets{};
  size_t count = 0;
  if (GameObject* go = self->gameObjectPtr()) targets[count++] = go;
  if (auto rb = self->attachedRigidbody(); rb && rb->gameObjectPtr() && rb->gameObjectPtr() != self->gameObjectPtr())
    targets[count++] = rb->gameObjectPtr();
  for (size_t t = 0; t < count; ++t) {
    GameObject* go = targets[t];
    // Gathered before the first call, because a callback may add or destroy components and so
    // change the list being walked. Each Ref is tested again just before its own call.
    std::vector<Ref<MonoBehaviour>> receivers;
    receivers.reserve(go->components().size());
    for (const auto& c : go->components())
      if (auto* mb = c ? AsBehaviour(c.get()) : nullptr; mb && mb->alive() && mb->awake())
        receivers.emplace_back(mb);
    for (auto& r : receivers)
      if (r) Player::Guard([&] { fn(*r); });
  }
}

bool IsDynamic(const ColliderSlot* s) { return s && s->owner && !s->owner->rb->isKinematic(); }

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components may outlive static destruction order.
  static PhysicsWorld* w = new PhysicsWorld();
  return *w;
}

PhysicsWorld::PhysicsWorld() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<Dispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world keeps plain pointers to the four parts made above, so they must exist first and live
  // as long as it does.
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(ToBt(gravity));
  // Bullet now refreshes the bounds of active objects only, which is why Sync updates them by hand
  // for a standalone collider it has moved.
  world_->setForceUpdateAllAabbs(false);
  gContactAddedCallback = &CombineMaterials;
  // Both hooks stay installed and test the mode when they run, so the mode can change during play.
  // In Script mode neither of them steps.
  Player::AddHook(Player::Phase::Physics, [] {
    auto& w = Get();
    if (w.mode == SimulationMode::FixedUpdate) w.Step(Time::fixedDeltaTime());
  });
  Player::AddHook(Player::Phase::Update, [] {
    auto& w = Get();
    if (w.mode == SimulationMode::Update && Time::deltaTime() > 0) w.Step(Time::deltaTime());
  });
}

// --- Shapes ------------------------------------------------------------------

Vector3 PhysicsWorld::CenterOf(const Collider* c) {
  // A mesh collider falls through to zero, as its vertices already hold their place in the
  // object's space.
  if (auto* b = dynamic_cast<const BoxCollider*>(c)) return b->center();
  if (auto* s = dynamic_cast<const SphereCollider*>(c)) return s->center();
  if (auto* k = dynamic_cast<const CapsuleCollider*>(c)) return k->center();
  if (auto* cc = dynamic_cast<const CharacterController*>(c)) return cc->center();
  return Vector3::zero();
}

// World pose of the collider's shape: the centre is scaled, then rotated, then moved. With scale
// 2, centre (0, 1, 0), no rotation and the object at (5, 0, 0), the shape sits at (5, 2, 0).
btTransform PhysicsWorld::ShapePose(const Collider* c) {
  const Transform* t = c->transformPtr();
  const Vector3 p = t->position();
  const Quaternion q = t->rotation();
  return ToBt(p + q * Vector3::Scale(t->lossyScale(), CenterOf(c)), q);
}

// Builds the shape with the scale baked in, so a new scale needs a new shape. Primitives take the
// scale's absolute value, while mesh vertices keep its sign and mirror with the object. For a
// triangle mesh the caller must keep mesh as long as the shape, which only points to it. Without
// usable geometry the result is an empty compound, not null.
std::unique_ptr<btCollisionShape> PhysicsWorld::MakeShape(const Collider* c, const Vector3& scale,
                                                          std::unique_ptr<btTriangleMesh>& mesh,
                                                          std::vector<int32_t>* triangleIds) const {
  if (triangleIds) triangleIds->clear();
  const Vector3 s = Abs(scale);
  auto capsule = [](int axis, float r, float h) -> std::unique_ptr<btCollisionShape> {
    r = std::max(r, 1e-4f);
    // Bullet wants the length of the cylinder between the caps, not the full height: height 2 with
    // radius 0.5 gives 1. A height below twice the radius gives 0, which leaves a sphere.
    const float cyl = std::max(0.0f, h - 2 * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
    return std::make_unique<btCapsuleShape>(r, cyl);
  };
  if (auto* cc = dynamic_cast<const CharacterController*>(c))
    return capsule(1, cc->radius() * std::max(s.x, s.z), cc->height() * s.y);
  if (auto* b = dynamic_cast<const BoxCollider*>(c)) {
    const Vector3 h = Abs(Vector3::Scale(b->size(), s)) * 0.5f;
    // Bullet takes half extents, so a size of 2 becomes 1; the floor keeps a box with a zero side
    // from losing its thickness altogether.
    return std::make_unique<btBoxShape>(btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
  }
  if (auto* sp = dynamic_cast<const SphereCollider*>(c))
    return std::make_unique<btSphereShape>(std::max(sp->radius() * std::max({s.x, s.y, s.z}), 1e-4f));
  if (auto* k = dynamic_cast<const CapsuleCollider*>(c)) {
    const int d = k->direction();
    const float axisScale = d == 0 ? s.x : d == 2 ? s.z : s.y;
    const float radial = d == 0 ? std::max(s.y, s.z) : d == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z);
    return capsule(d, k->radius() * radial, k->height() * axisScale);
  }
  if (auto* m = dynamic_cast<const MeshCollider*>(c)) {
    std::vector<Vector3> v;
    std::vector<int32_t> t;
    m->GetGeometry(v, t, nullptr);
    if (m->convex() && !v.empty()) {
      auto hull = std::make_unique<btConvexHullShape>();
      for (const Vector3& p : v) hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
      // The points were added without updating the bounds each time, so this single pass is what
      // makes them right.
      hull->recalcLocalAabb();
      hull->setMargin(0.001f);
      return hull;
    }
    if (!m->convex() && t.size() >= 3) {
      mesh = std::make_unique<btTriangleMesh>();
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // Content may hold indices SetMesh would have refused: such triangles are left out.
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || static_cast<size_t>(std::max({t[i], t[i + 1], t[i + 2]})) >= v.size())
          continue;
        // Left-out triangles shift the numbering inside Bullet, so this maps it back: if the
        // second of three is skipped, the list is {0, 2} and Bullet's triangle 1 is the source's
        // triangle 2.
        if (triangleIds) triangleIds->push_back(static_cast<int32_t>(i / 3));
        mesh->addTriangle(ToBt(Vector3::Scale(v[t[i]], scale)), ToBt(Vector3::Scale(v[t[i + 1]], scale)),
                          ToBt(Vector3::Scale(v[t[i + 2]], scale)));
      }
      if (mesh->getNumTriangles() == 0) return std::make_unique<btCompoundShape>();
      return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    }
  }
  return std::make_unique<btCompoundShape>();  // nothing to collide with
}

// --- Registration ------------------------------------------------------------

BodySlot* PhysicsWorld::FindBodyFor(Collider* c) {
  // A character controller stands alone even when a Rigidbody sits on its object or above it.
  if (dynamic_cast<CharacterController*>(c)) return nullptr;
  // Starts at the collider's own object and stops at the nearest Rigidbody. If that one is not
  // registered, the search does not go on to a body higher up, and the collider counts as having
  // none.
  for (GameObject* go = c->gameObjectPtr(); go; go = go->Parent())
    if (auto rb = go->GetComponent<Rigidbody>()) {
      auto it = bodies_.find(rb.get());
      return it == bodies_.end() ? nullptr : it->second.get();
    }
  return nullptr;
}

void PhysicsWorld::AddCollider(Collider* c) {
  if (c->slot_ || !c->transformPtr()) return;
  auto slot = std::make_unique<ColliderSlot>();
  ColliderSlot& s = *slot;
  s.collider = c;
  // A fresh number at each registration: a collider that is removed and added again goes to the
  // end of the order, and its pairs count as new.
  s.seq = nextSeq_++;
  c->slot_ = &s;
  colliderOrder_[s.seq] = &s;
  colliders_[c] = std::move(slot);
  if (BodySlot* b = FindBodyFor(c)) {
    s.owner = b;
    // Bullet turns off contact response for a whole collision object, so a trigger can't be a
    // child of the solid compound. It remembers its owner but goes on to get an object of its own.
    if (!c->isTrigger()) {
      AttachToBody(s, *b);
      RebuildBody(*b);  // queries see the new shape at once
      return;
    }
  }
  RebuildStandalone(s);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  auto it = colliders_.find(c);
  if (it == colliders_.end()) return;
  ColliderSlot& s = *it->second;
  PurgePairs(s.seq);
  if (s.compoundChild) {
    // The owner is copied first because detaching clears it. The rebuild then comes before the
    // slot is erased, since the body's old compound still points at the shape the slot owns. While
    // RemoveBody is taking this body out, removing_ saves a rebuild for each child.
    BodySlot* owner = s.owner;
    DetachFromBody(s);
    if (owner != removing_) RebuildBody(*owner);
  } else if (s.object)
    world_->removeCollisionObject(s.object.get());
  colliderOrder_.erase(s.seq);
  c->slot_ = nullptr;
  colliders_.erase(it);
}

void PhysicsWorld::ColliderChanged(Collider* c) {
  // Shape changes reach queries at once.
  ColliderSlot* s = c->slot_;
  if (!s) return;
  if (s->compoundChild)
    RebuildBody(*s->owner);
  else
    RebuildStandalone(*s);
}

void PhysicsWorld::AttachToBody(ColliderSlot& s, BodySlot& b) {
  s.owner = &b;
  s.compoundChild = true;
  b.children.push_back(&s);
  // Keeps children in registration order. Their index is what Resolve reads from a contact, and
  // the first child supplies the body's own friction and restitution.
  std::sort(b.children.begin(), b.children.end(), [](auto* x, auto* y) { return x->seq < y->seq; });
  b.rebuild = true;
}

void PhysicsWorld::DetachFromBody(ColliderSlot& s) {
  if (!s.owner) return;
  std::erase(s.owner->children, &s);
  s.owner->rebuild = true;
  s.owner = nullptr;
  s.compoundChild = false;
}

void PhysicsWorld::RebuildStandalone(ColliderSlot& s) {
  Collider* c = s.collider;
  // Leaves the world here and is added again at the end, as Bullet takes an object's group and
  // mask when it is added, and pairs made with the old shape must go.
  if (s.object) world_->removeCollisionObject(s.object.get());
  const Transform* t = c->transformPtr();
  s.pos = t->position();
  s.rot = t->rotation();
  s.scale = t->lossyScale();
  s.mesh.reset();
  auto shape = MakeShape(c, s.scale, s.mesh, &s.triangleIds);
  if (!s.object) s.object = std::make_unique<btCollisionObject>();
  btCollisionObject* o = s.object.get();
  o->setCollisionShape(shape.get());
  // Frees the old shape, which is possible only now that the object points at the new one.
  s.shape = std::move(shape);
  o->setWorldTransform(ShapePose(c));
  o->setInterpolationWorldTransform(o->getWorldTransform());
  // An owned trigger and a controller are moved by the game, so Bullet must treat them as
  // kinematic; any other standalone collider is static.
  const bool moving = s.owner || dynamic_cast<CharacterController*>(c);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  // Bullet skips a pair when both objects are asleep. Static objects can sleep for good, but
  // moving ones must stay awake to keep meeting sleeping or static ones.
  o->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  const PhysicMaterial* m = c->sharedMaterial().get();
  o->setFriction(m ? m->dynamicFriction() : 0.6f);
  o->setRestitution(m ? m->bounciness() : 0.0f);
  o->setUserIndex(kUserCollider);
  o->setUserPointer(&s);
  // Static objects accept only the body group, so two of them never form a pair; moving ones
  // accept both groups.
  if (moving)
    world_->addCollisionObject(o, kGroupBody, kGroupStatic | kGroupBody);
  else
    world_->addCollisionObject(o, kGroupStatic, kGroupBody);
  s.dirty = false;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
  if (rb->slot_ || !rb->transformPtr()) return;
  auto slot = std::make_unique<BodySlot>();
  BodySlot& b = *slot;
  b.rb = rb;
  b.seq = nextSeq_++;
  rb->slot_ = &b;
  bodyOrder_[b.seq] = &b;
  bodies_[rb] = std::move(slot);
  // Colliders below that now belong to this body join it.
  std::vector<Collider*> moved;
  // The new slot must be in bodies_ by now, or FindBodyFor would not return it. The colliders are
  // removed and added again, so that AddCollider decides anew between the compound and an object
  // of their own, and a former owner is rebuilt without them.
  for (auto& c : rb->gameObjectPtr()->GetComponentsInChildren<Collider>(true))
    if (c->slot_ && FindBodyFor(c.get()) == &b) moved.push_back(c.get());
  for (Collider* c : moved) {
    RemoveCollider(c);
    AddCollider(c);
  }
  // Needed even when no collider joined: Sync, Step and WriteBack use the Bullet body without
  // testing it for null.
  RebuildBody(b);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
  auto it = bodies_.find(rb);
  if (it == bodies_.end()) return;
  BodySlot& b = *it->second;
  std::vector<Collider*> owned;
  // Looks through all colliders rather than b.children, because triggers belong to the body
  // without being children.
  for (auto& [seq, s] : colliderOrder_)
    if (s->owner == &b) owned.push_back(s->collider);
  removing_ = &b;
  for (Collider* c : owned) RemoveCollider(c);
  removing_ = nullptr;
  if (b.body) {
    // Kept in the component, since a later registration makes a new Bullet body and RebuildBody
    // starts it with these velocities.
    rb->velocity_ = FromBt(b.body->getLinearVelocity());
    rb->angularVelocity_ = FromBt(b.body->getAngularVelocity());
    world_->removeRigidBody(b.body.get());
  }
  bodyOrder_.erase(b.seq);
  rb->slot_ = nullptr;
  bodies_.erase(it);
  // Comes after the slot has left bodies_: FindBodyFor then meets an unregistered Rigidbody and
  // returns null, so the colliders become standalone and static.
  for (Collider* c : owned) AddCollider(c);
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
  if (rb->slot_) RebuildBody(*rb->slot_);
}

void PhysicsWorld::RebuildBodyNow(Rigidbody* rb) {
  if (rb->slot_) RebuildBody(*rb->slot_);
}

void PhysicsWorld::GravityChanged() {
  world_->setGravity(ToBt(gravity));
  for (auto& [seq, b] : bodyOrder_)
    if (b->body) {
      // The world's own gravity does not reach the bodies, as RebuildBody sets
      // BT_DISABLE_WORLD_GRAVITY, so each gets its value here. Waking them matters because a
      // sleeping body would not start to move.
      b->body->setGravity(b->rb->useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
      b->body->activate();
    }
}

// Makes a new compound from the children and applies the Rigidbody's settings again, while the
// Bullet body itself and its velocity live on. The body is out of the world meanwhile, so that
// Bullet makes its pairs anew from the new shape.
void PhysicsWorld::RebuildBody(BodySlot& b) {
  Rigidbody* rb = b.rb;
  const Transform* t = rb->transformPtr();
  b.pos = t->position();
  b.rot = t->rotation();
  const btTransform bodyPose = ToBt(b.pos, b.rot);
  const btTransform inv = bodyPose.inverse();
  // The component's velocities count for the first build only; once a Bullet body exists, its
  // values are the newer ones.
  btVector3 lin = ToBt(rb->velocity_), ang = ToBt(rb->angularVelocity_);
  if (b.body) {
    lin = b.body->getLinearVelocity();
    ang = b.body->getAngularVelocity();
    world_->removeRigidBody(b.body.get());
  }
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderSlot& s = *b.children[i];
    const Transform* ct = s.collider->transformPtr();
    s.childIndex = static_cast<int>(i);
    s.scale = ct->lossyScale();
    s.mesh.reset();
    s.shape = MakeShape(s.collider, s.scale, s.mesh);
    // For a child, pos and rot hold the shape's pose relative to the body, whereas for a
    // standalone collider they hold the object's world pose. With the body at (1, 0, 0), a shape
    // at (3, 0, 0) and no rotation, this gives (2, 0, 0).
    const btTransform local = inv * ShapePose(s.collider);
    s.pos = FromBt(local.getOrigin());
    s.rot = FromBt(local.getRotation());
    compound->addChildShape(local, s.shape.get());
    s.dirty = false;
  }
  const bool kinematic = rb->isKinematic();
  // Bullet takes mass 0 to mean immovable, so kinematic bodies get exactly that and dynamic ones a
  // small floor.
  const float mass = kinematic ? 0.0f : std::max(rb->mass(), 1e-7f);
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (compound->getNumChildShapes() > 0)
      compound->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1);
  }
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    b.body = std::make_unique<btRigidBody>(info);
  } else {
    b.body->setCollisionShape(compound.get());
    b.body->setMassProps(mass, inertia);
    b.body->updateInertiaTensor();
  }
  // Frees the previous compound, which the body no longer points at.
  b.compound = std::move(compound);
  btRigidBody* body = b.body.get();
  body->setWorldTransform(bodyPose);
  body->setInterpolationWorldTransform(bodyPose);
  // Written after the mass, because Bullet marks a body of zero mass as static. Replacing the
  // flags leaves a kinematic body kinematic only.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setUserIndex(kUserBody);
  body->setUserPointer(&b);
  const PhysicMaterial* m = b.children.empty() ? nullptr : b.children.front()->collider->sharedMaterial().get();
  body->setFriction(m ? m->dynamicFriction() : 0.6f);
  body->setRestitution(m ? m->bounciness() : 0.0f);
  body->setSleepingThresholds(0.1f, 0.1f);
  // The numbers are the bits of RigidbodyConstraints. A frozen axis gets factor 0, so X and Z
  // frozen (2 + 8) gives (0, 1, 0), and neither forces nor contacts speed the body up along it.
  const auto c = static_cast<int32_t>(rb->constraints());
  body->setLinearFactor(btVector3(c & 2 ? 0 : 1, c & 4 ? 0 : 1, c & 8 ? 0 : 1));
  body->setAngularFactor(btVector3(c & 16 ? 0 : 1, c & 32 ? 0 : 1, c & 64 ? 0 : 1));
  world_->addRigidBody(body, kGroupBody, kGroupStatic | kGroupBody);
  body->setGravity(rb->useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
  if (kinematic) {
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body->forceActivationState(ACTIVE_TAG);
    // The factor also takes away speed the body already had: (3, 4, 0) with X frozen goes on as
    // (0, 4, 0).
    body->setLinearVelocity(lin * body->getLinearFactor());
    body->setAngularVelocity(ang * body->getAngularFactor());
  }
  b.rebuild = false;
}

// --- Stepping ----------------------------------------------------------------

bool PhysicsWorld::ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const {
  // A compound body counts with the layer of the Rigidbody's object, a standalone collider with
  // its own. An owned trigger also follows its body's detectCollisions.
  auto layerOf = [](const btCollisionObject* o, bool& detect) -> int {
    detect = true;
    if (o->getUserIndex() == kUserCollider) {
      auto* s = static_cast<const ColliderSlot*>(o->getUserPointer());
      if (auto* cc = dynamic_cast<const CharacterController*>(s->collider)) detect = cc->detectCollisions();
      if (s->owner) detect = detect && s->owner->rb->detectCollisions();
      return LayerOf(s->collider);
    }
    if (o->getUserIndex() == kUserBody) {
      auto* b = static_cast<const BodySlot*>(o->getUserPointer());
      detect = b->rb->detectCollisions();
      return LayerOf(b->rb);
    }
    return 0;
  };
  bool da = true, db = true;
  const int la = layerOf(a, da), lb = layerOf(b, db);
  if (!da || !db) return false;
  // Colliders of one body never collide with each other.
  auto ownerOf = [](const btCollisionObject* o) -> const BodySlot* {
    if (o->getUserIndex() == kUserBody) return static_cast<const BodySlot*>(o->getUserPointer());
    if (o->getUserIndex() == kUserCollider) return static_cast<const ColliderSlot*>(o->getUserPointer())->owner;
    return nullptr;
  };
  const BodySlot* oa = ownerOf(a);
  // The null test matters: two standalone colliders without a body both have a null owner, yet
  // must not pass for parts of one body.
  if (oa && oa == ownerOf(b)) return false;
  return LayersCollide(la, lb);
}

Collider* PhysicsWorld::Resolve(const btCollisionObject* obj, int index) const {
  if (!obj) return nullptr;
  if (obj->getUserIndex() == kUserCollider) return static_cast<const ColliderSlot*>(obj->getUserPointer())->collider;
  if (obj->getUserIndex() == kUserBody) {
    auto* b = static_cast<const BodySlot*>(obj->getUserPointer());
    if (b->children.empty()) return nullptr;
    // An index that names no child falls back to the first one, so a contact on a body with
    // colliders still resolves: with 3 children, 7 becomes 0.
    if (index < 0 || index >= static_cast<int>(b->children.size())) index = 0;
    return b->children[index]->collider;
  }
  return nullptr;
}

bool PhysicsWorld::Accepts(const Collider* c, int32_t layerMask, QueryTriggerInteraction qti) const {
  if (!c || !c->alive() || !c->slot_) return false;
  // The layer is a bit position: layer 3 passes only if the mask contains 8.
  if ((layerMask & (1 << (LayerOf(c) & 31))) == 0) return false;
  if (c->isTrigger()) {
    if (qti == QueryTriggerInteraction::Ignore) return false;
    if (qti == QueryTriggerInteraction::UseGlobal && !queriesHitTriggers) return false;
  }
  return true;
}

float PhysicsWorld::ClampDistance(const Vector3& origin, float maxDistance) const {
  // Ordinary lengths pass unchanged. An infinite or huge one is cut to the farthest corner of the
  // world's bounds plus 1, beyond which there is nothing to hit. From the centre of bounds
  // reaching 10 each way that is about 17.3 + 1 = 18.3.
  if (std::isfinite(maxDistance) && maxDistance < 1e5f) return maxDistance;
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  if (colliders_.empty() || lo.x() > hi.x()) return 0.0f;
  float far = 0.0f;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose low or high for each axis: i = 5 gives high x, low y, high z.
    const Vector3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
    far = std::max(far, Vector3::Distance(origin, corner));
  }
  return std::min(maxDistance, far + 1.0f);
}

// Brings Bullet in line with the transforms: poses changed by the game, colliders moved within
// their body, new scales and waiting rebuilds. Without applyMoves the pending move targets stay
// untouched for a later step.
void PhysicsWorld::Sync(float dt, bool applyMoves) {
  for (auto& [seq, bp] : bodyOrder_) {
    BodySlot& b = *bp;
    if (b.rebuild) {
      RebuildBody(b);
    } else {
      const Transform* t = b.rb->transformPtr();
      const Vector3 p = t->position();
      const Quaternion q = t->rotation();
      // The game has moved the object. Setting the interpolation pose as well makes this a jump:
      // Bullet would otherwise read the difference as the velocity of a kinematic body.
      if (!Same(p, b.pos) || !Same(q, b.rot)) {
        const btTransform pose = ToBt(p, q);
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate();
        b.pos = p;
        b.rot = q;
      }
      // Colliders that moved within the body, or were rescaled.
      const btTransform inv = ToBt(b.pos, b.rot).inverse();
      bool rescaled = false;
      for (size_t i = 0; i < b.children.size() && !rescaled; ++i) {
        ColliderSlot& s = *b.children[i];
        // The scale is baked into the shape, so a new pose for the child is not enough and the
        // whole compound must be rebuilt.
        if (s.dirty || !Same(s.collider->transformPtr()->lossyScale(), s.scale)) {
          rescaled = true;
          break;
        }
        const btTransform local = inv * ShapePose(s.collider);
        const Vector3 lp = FromBt(local.getOrigin());
        const Quaternion lq = FromBt(local.getRotation());
        // Multiplying by the inverse pose leaves rounding noise even when nothing moved within the
        // body, so shifts up to about 1e-6 units (1e-12 squared) are passed over.
        if ((lp - s.pos).sqrMagnitude() > 1e-12f || Quaternion::Dot(lq, s.rot) < 1.0f - 1e-9f) {
          b.compound->updateChildTransform(static_cast<int>(i), local, true);
          s.pos = lp;
          s.rot = lq;
          b.body->activate();
        }
      }
      if (rescaled) RebuildBody(b);
    }
    btRigidBody* body = b.body.get();
    if (applyMoves && (b.hasTargetPos || b.hasTargetRot)) {
      const Vector3 p = b.hasTargetPos ? b.targetPos : b.pos;
      const Quaternion q = b.hasTargetRot ? b.targetRot : b.rot;
      body->setWorldTransform(ToBt(p, q));
      // For a kinematic body the interpolation pose stays behind, so Bullet derives a velocity
      // from the move and pushes what is in the way. A dynamic body is simply placed at the target
      // and keeps its own velocity.
      if (!b.rb->isKinematic()) {
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->activate();
      }
    }
    if (!b.rb->isKinematic() && dt > 0) {
      // Bullet multiplies velocity by (1 - damping)^dt in a step, and this solves for the damping
      // that makes the factor 1 / (1 + drag * dt). Drag 1 with dt 0.02 gives about 0.63, and
      // 0.37^0.02 is about 0.98 = 1 / 1.02.
      auto damping = [dt](float drag) {
        if (drag <= 0) return 0.0f;
        return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
      };
      body->setDamping(damping(b.rb->drag()), damping(b.rb->angularDrag()));
      if (b.angularAccel.sqrMagnitude() > 0) {
        // Acceleration times dt goes straight into the velocity, without regard to inertia: 10
        // over 0.02 s adds 0.2. Frozen axes get nothing.
        body->setAngularVelocity(body->getAngularVelocity() + ToBt(b.angularAccel * dt) * body->getAngularFactor());
        body->activate();
      }
    }
    b.angularAccel = Vector3::zero();
  }
  for (auto& [seq, sp] : colliderOrder_) {
    ColliderSlot& s = *sp;
    // Children were already handled with their body above.
    if (s.compoundChild) continue;
    if (s.dirty) {
      RebuildStandalone(s);
      continue;
    }
    const Transform* t = s.collider->transformPtr();
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    const Vector3 sc = t->lossyScale();
    if (!Same(sc, s.scale)) {
      RebuildStandalone(s);
    } else if (!Same(p, s.pos) || !Same(q, s.rot)) {
      s.object->setWorldTransform(ShapePose(s.collider));
      // Static objects sleep, so Bullet would not refresh their bounds by itself, and rays and
      // pairs would still use the old place.
      world_->updateSingleAabb(s.object.get());
      s.pos = p;
      s.rot = q;
    }
  }
}

// Carries the result of the step into the transforms. Until they are overwritten here, b.pos and
// b.rot still hold the pose from before the step, which serves to measure kinematic speed and to
// hold frozen axes.
void PhysicsWorld::WriteBack(float dt) {
  for (auto& [seq, bp] : bodyOrder_) {
    BodySlot& b = *bp;
    Rigidbody* rb = b.rb;
    Transform* t = rb->transformPtr();
    btRigidBody* body = b.body.get();
    if (rb->isKinematic()) {
      if (b.hasTargetPos || b.hasTargetRot) {
        const Vector3 p = b.hasTargetPos ? b.targetPos : b.pos;
        const Quaternion q = b.hasTargetRot ? b.targetRot : b.rot;
        // Speed comes from the move itself: 0.1 units in 0.02 s makes 5 per second. VelocityOf
        // reports it for collisions, and without a target it falls back to zero below.
        b.kinematicVelocity = dt > 0 ? (p - b.pos) / dt : Vector3::zero();
        const Quaternion dq = q * Quaternion::Inverse(b.rot);
        float angle = 0;
        Vector3 axis;
        dq.ToAngleAxis(angle, axis);
        // Takes the short way round: a turn of 350 degrees counts as -10, or the angular speed
        // would come out far too high and in the wrong direction.
        if (angle > 180) angle -= 360;
        b.kinematicAngular = dt > 0 && std::fabs(angle) > 1e-6f ? axis * (angle * Mathf::Deg2Rad / dt) : Vector3::zero();
        t->SetPositionAndRotation(p, q);
        // Read back from the transform rather than copied from p and q, so that the exact
        // comparison in the next Sync finds no change even if the transform returns slightly
        // rounded values.
        b.pos = t->position();
        b.rot = t->rotation();
        body->setWorldTransform(ToBt(b.pos, b.rot));
        body->setInterpolationWorldTransform(body->getWorldTransform());
      } else {
        b.kinematicVelocity = Vector3::zero();
        b.kinematicAngular = Vector3::zero();
      }
      b.hasTargetPos = b.hasTargetRot = false;
      continue;
    }
    // Frozen rotation holds against the physics, not against MoveRotation.
    const Quaternion heldRot = b.hasTargetRot ? b.targetRot : b.rot;
    b.hasTargetPos = b.hasTargetRot = false;
    const btTransform& wt = body->getWorldTransform();
    Vector3 p = FromBt(wt.getOrigin());
    Quaternion q = FromBt(wt.getRotation()).normalized();
    const auto c = static_cast<int32_t>(rb->constraints());
    // The linear factor already blocks speed on a frozen axis; putting the coordinate back as well
    // undoes any other shift, including a MovePosition along that axis.
    if (c & 14) {
      btVector3 v = body->getLinearVelocity();
      if (c & 2) { p.x = b.pos.x; v.setX(0); }
      if (c & 4) { p.y = b.pos.y; v.setY(0); }
      if (c & 8) { p.z = b.pos.z; v.setZ(0); }
      body->setLinearVelocity(v);
    }
    // Rotation is held only when all three axes are frozen (16 + 32 + 64 = 112). With one or two
    // frozen, the angular factor alone does the work.
    if ((c & 112) == 112) {
      q = heldRot;
      body->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Bullet must get the corrected pose too, or the next step would start from the one just
    // rejected.
    if ((c & 14) || (c & 112) == 112) {
      btTransform fixed(ToBt(q), ToBt(p));
      body->setWorldTransform(fixed);
      body->setInterpolationWorldTransform(fixed);
    }
    const float maxW = rb->maxAngularVelocity();
    // Keeps the spin axis and shortens the speed: 10 with a limit of 7 becomes 7. A negative limit
    // means no limit.
    if (body->getAngularVelocity().length() > maxW && maxW >= 0)
      body->setAngularVelocity(body->getAngularVelocity().normalized() * maxW);
    // A body at rest leaves its transform unwritten.
    if (!Same(p, b.pos) || !Same(q, b.rot)) {
      t->SetPositionAndRotation(p, q);
      b.pos = t->position();
      b.rot = t->rotation();
    }
  }
}

// Groups Bullet's contact points by pair of colliders, not of bodies: a compound that touches the
// floor with two children gives two pairs, each with its own points.
void PhysicsWorld::CollectContacts(std::map<std::pair<uint64_t, uint64_t>, ContactPair>& out) const {
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kContactTouch) continue;
      Collider* c0 = Resolve(o0, pt.m_index0);
      Collider* c1 = Resolve(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1 || !c0->slot_ || !c1->slot_) continue;
      // The lower sequence number always becomes a, so a pair has one key in whichever order
      // Bullet lists it: 9 and 4 give (4, 9). DeliverEvents depends on this to recognise a pair
      // from the step before.
      const bool zeroFirst = c0->slot_->seq < c1->slot_->seq;
      Collider* a = zeroFirst ? c0 : c1;
      Collider* b = zeroFirst ? c1 : c0;
      const auto key = std::make_pair(a->slot_->seq, b->slot_->seq);
      auto [it, fresh] = out.try_emplace(key);
      ContactPair& pair = it->second;
      if (fresh) {
        pair.a = Ref<Collider>(a);
        pair.b = Ref<Collider>(b);
        pair.seqA = key.first;
        pair.seqB = key.second;
        pair.trigger = a->isTrigger() || b->isTrigger();
      }
      const Vector3 normal = FromBt(pt.m_normalWorldOnB);
      // Bullet's normal points from its second object to its first. Turning it when the two were
      // swapped makes it always point from b towards a.
      pair.points.push_back({FromBt(pt.getPositionWorldOnB()), zeroFirst ? normal : -normal, pt.getDistance(),
                             pt.getAppliedImpulse()});
    }
  }
  // Triggers need a body (or a controller) on one side; collisions need a moving body.
  std::erase_if(out, [](const auto& kv) {
    const ContactPair& p = kv.second;
    const ColliderSlot* sa = p.a->slot();
    const ColliderSlot* sb = p.b->slot();
    if (p.trigger) {
      auto moving = [](const ColliderSlot* s) {
        return s->owner || dynamic_cast<const CharacterController*>(s->collider);
      };
      return !(moving(sa) || moving(sb));
    }
    // A controller against a wall therefore reports no collision, but against a dynamic body it
    // does.
    return !(IsDynamic(sa) || IsDynamic(sb));
  });
}

// Forgets the collider's pairs when it is removed, so the next step sends no exit event for them.
void PhysicsWorld::PurgePairs(uint64_t seq) {
  std::erase_if(pairs_, [seq](const auto& kv) { return kv.first.first == seq || kv.first.second == seq; });
}

namespace {
// A dynamic body answers with its speed from before the step, because the solver has already
// changed the present one: a ball that lands at 5 and stops still reports 5. Colliders without a
// body count as still.
Vector3 VelocityOf(const Collider* c) {
  const ColliderSlot* s = c->slot();
  if (!s || !s->owner || !s->owner->body) return Vector3::zero();
  if (s->owner->rb->isKinematic()) return s->owner->kinematicVelocity;
  return s->owner->preStepVelocity;
}

Collision MakeCollision(const ContactPair& p, bool forA) {
  Collision c;
  Collider* self = forA ? p.a.get() : p.b.get();
  Collider* other = forA ? p.b.get() : p.a.get();
  c.collider_ = Ref<Collider>(other);
  c.rigidbody_ = other->attachedRigidbody();
  c.relativeVelocity_ = VelocityOf(self) - VelocityOf(other);
  Vector3 impulse;
  for (const auto& pt : p.points) {
    ContactPoint cp;
    cp.point = pt.point;
    // Stored normals point towards a, so b gets them reversed and each side sees the normal
    // pointing at itself. The impulse summed from them is likewise the one that acted on self.
    cp.normal = forA ? pt.normalOnB : -pt.normalOnB;
    cp.separation = pt.separation;
    cp.thisCollider_ = Ref<Collider>(self);
    cp.otherCollider_ = Ref<Collider>(other);
    impulse = impulse + cp.normal * pt.impulse;
    c.contacts_.push_back(cp);
  }
  c.impulse_ = impulse;
  return c;
}
}  // namespace

void PhysicsWorld::DeliverEvents(std::map<std::pair<uint64_t, uint64_t>, ContactPair>& current) {
  enum Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    ContactPair pair;
  };
  std::vector<Event> enters, stays, exits;
  stays.reserve(current.size());
  // Pairs already known from the last step go to stays, the rest to enters. All are first filed as
  // Enter, and the next line corrects the stays.
  for (auto& [key, pair] : current) (pairs_.contains(key) ? stays : enters).push_back({Enter, pair});
  for (auto& e : stays) e.kind = Stay;
  for (auto& [key, pair] : pairs_)
    if (!current.contains(key) && pair.a && pair.b) exits.push_back({Exit, pair});
  // Must happen before any callback runs: one that removes a collider purges pairs_, and that has
  // to reach the new set. The events hold their own copies of the pairs, so the loops below are
  // not affected.
  pairs_ = std::move(current);
  for (auto* list : {&enters, &stays, &exits}) {
    for (Event& e : *list) {
      // An earlier callback may have destroyed either collider, so both are tested here and again
      // before the second side is told.
      if (!e.pair.a || !e.pair.b) continue;
      if (e.pair.trigger) {
        auto call = [&e](Collider* self, Collider* other) {
          SendToListeners(self, [&](MonoBehaviour& mb) {
            if (e.kind == Enter) mb.OnTriggerEnter(other);
            else if (e.kind == Stay) mb.OnTriggerStay(other);
            else mb.OnTriggerExit(other);
          });
        };
        call(e.pair.a.get(), e.pair.b.get());
        if (e.pair.a && e.pair.b) call(e.pair.b.get(), e.pair.a.get());
      } else {
        for (bool forA : {true, false}) {
          if (!e.pair.a || !e.pair.b) break;
          const Collision col = MakeCollision(e.pair, forA);
          SendToListeners(forA ? e.pair.a.get() : e.pair.b.get(), [&](MonoBehaviour& mb) {
            if (e.kind == Enter) mb.OnCollisionEnter(col);
            else if (e.kind == Stay) mb.OnCollisionStay(col);
            else mb.OnCollisionExit(col);
          });
        }
      }
    }
  }
}

void PhysicsWorld::Step(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative values.
  if (!(dt > 0)) return;
  Sync(dt);
  // Recorded after Sync, which may rebuild bodies, and before the solver changes the velocities.
  for (auto& [seq, b] : bodyOrder_)
    b->preStepVelocity = b->rb->isKinematic() ? b->kinematicVelocity : FromBt(b->body->getLinearVelocity());
  // With 0 substeps Bullet advances once by exactly dt, without splitting the time or carrying a
  // remainder over.
  world_->stepSimulation(dt, 0, dt);
  WriteBack(dt);
  std::map<std::pair<uint64_t, uint64_t>, ContactPair> current;
  CollectContacts(current);
  // Comes last, so that callbacks see the moved transforms and can add or remove colliders while
  // Bullet is not in the middle of a step.
  DeliverEvents(current);
}

}  // namespace engine::detail
