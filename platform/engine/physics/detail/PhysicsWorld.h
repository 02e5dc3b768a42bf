#pragma once
// The Bullet world behind the physics components. Included only by the physics sources: Bullet
// stays out of the public headers.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/SimulationMode.h"

namespace engine {
class Collider;
class Rigidbody;
class CharacterController;
class Transform;
}  // namespace engine

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// Which of our records a Bullet object's user pointer names.
enum UserKind : int { kUserCollider = 1, kUserBody = 2 };
// Broadphase groups: colliders of no body never pair with each other.
constexpr int kGroupStatic = 1 << 6;
constexpr int kGroupBody = 1 << 7;

struct BodySlot;

struct ColliderSlot {
  Collider* collider = nullptr;
  uint64_t seq = 0;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
  std::vector<int32_t> triangleIds;  // mesh triangle of each Bullet triangle (standalone meshes)
  std::unique_ptr<btCollisionObject> object;  // when the collider stands alone
  BodySlot* owner = nullptr;                  // the attached rigid body, if any
  bool compoundChild = false;                 // a solid collider of a body: part of its compound
  int childIndex = -1;
  // Last pose pushed to Bullet: the transform's world pose and scale (alone) or pose in body space.
  Vector3 pos;
  Quaternion rot;
  Vector3 scale;
  bool dirty = true;
};

struct BodySlot {
  Rigidbody* rb = nullptr;
  uint64_t seq = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderSlot*> children;
  Vector3 pos;
  Quaternion rot;
  bool rebuild = true;
  bool hasTargetPos = false;
  bool hasTargetRot = false;
  Vector3 targetPos;
  Quaternion targetRot;
  Vector3 angularAccel;
  Vector3 kinematicVelocity;
  Vector3 kinematicAngular;
  Vector3 preStepVelocity;  // for the relative velocity of collisions
};

// One pair of colliders touching in the last step.
struct ContactPair {
  Ref<Collider> a, b;
  uint64_t seqA = 0, seqB = 0;
  bool trigger = false;
  struct Point {
    Vector3 point, normalOnB;
    float separation;
    float impulse;
  };
  std::vector<Point> points;
};

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void ColliderChanged(Collider* c);
  void BodyChanged(Rigidbody* rb);
  void RebuildBodyNow(Rigidbody* rb);

  // Pushes moved transforms and pending body moves into Bullet.
  void Sync(float dt, bool applyMoves = true);
  // One step: sync, simulate, write poses back, deliver callbacks.
  void Step(float dt);

  // The collider behind a Bullet object (and the compound child index).
  Collider* Resolve(const btCollisionObject* obj, int index) const;
  bool LayersCollide(int a, int b) const { return (ignore_[a & 31] & (1u << (b & 31))) == 0; }
  bool Accepts(const Collider* c, int32_t layerMask, QueryTriggerInteraction qti) const;
  // A finite length for a query that asks for an unlimited one: far enough to leave the world.
  float ClampDistance(const Vector3& origin, float maxDistance) const;
  // A shape for a collider placed on its own (for penetration tests), in world scale.
  // triangleIds receives the mesh triangle of each Bullet triangle.
  std::unique_ptr<btCollisionShape> MakeShape(const Collider* c, const Vector3& scale,
                                              std::unique_ptr<btTriangleMesh>& mesh,
                                              std::vector<int32_t>* triangleIds = nullptr) const;
  // The offset of a collider's shape from its transform (its center), in the transform's scale.
  static Vector3 CenterOf(const Collider* c);

  btDiscreteDynamicsWorld* world() const { return world_.get(); }
  bool ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const;
  void GravityChanged();
  // The world-space pose of a collider's shape as its transform places it now.
  static btTransform ShapePose(const Collider* c);

  std::array<uint32_t, 32> ignore_{};
  Vector3 gravity = Vector3(0, -9.81f, 0);
  SimulationMode mode = SimulationMode::FixedUpdate;
  bool queriesHitTriggers = true;
  bool autoSyncTransforms = false;

 private:
  PhysicsWorld();
  void RebuildStandalone(ColliderSlot& s);
  void RebuildBody(BodySlot& b);
  void AttachToBody(ColliderSlot& s, BodySlot& b);
  void DetachFromBody(ColliderSlot& s);
  void MakeStandalone(ColliderSlot& s);
  void WriteBack(float dt);
  void CollectContacts(std::map<std::pair<uint64_t, uint64_t>, ContactPair>& out) const;
  void DeliverEvents(std::map<std::pair<uint64_t, uint64_t>, ContactPair>& current);
  void PurgePairs(uint64_t seq);
  BodySlot* FindBodyFor(Collider* c);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::map<const Collider*, std::unique_ptr<ColliderSlot>> colliders_;
  std::map<const Rigidbody*, std::unique_ptr<BodySlot>> bodies_;
  // Iteration in registration order.
  std::map<uint64_t, ColliderSlot*> colliderOrder_;
  std::map<uint64_t, BodySlot*> bodyOrder_;
  std::map<std::pair<uint64_t, uint64_t>, ContactPair> pairs_;
  uint64_t nextSeq_ = 1;
  BodySlot* removing_ = nullptr;  // the body RemoveBody is taking apart
};

}  // namespace engine::detail
