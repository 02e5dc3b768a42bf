/*
 * Answers ray, shape-cast and overlap queries against the Bullet world and exposes the physics
 * settings, all through the one PhysicsWorld from Get(). Queries go through RayQuery, SweepQuery
 * or OverlapQuery, whose collectors turn Bullet's callbacks into plain hits filtered by layer mask
 * and trigger mode. Ray and sweep hits hold fractions of the cast length, which MakeHit turns into
 * distances. RayQuery and SweepQuery call SyncForQuery themselves, whereas OverlapQuery leaves
 * that to its caller. ComputePenetration stands apart: it tests two temporary objects in poses
 * given by the caller.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/detail/PhysicsQuery.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace detail {

namespace {

// Contacts with a gap of up to 0.001 still count as touching in an overlap. Bullet's contact
// distance is negative when shapes penetrate, so -0.02 and 0.0005 pass and 0.002 does not.
constexpr float kTouch = 1e-3f;

// Cheap rejection before the exact shape tests. A stand-alone collider is resolved and judged at
// once, but a body passes as soon as one child does, so the collectors must call Accepts again for
// the particular collider that was hit. Objects with another user index are skipped.
bool PrefilterProxy(const PhysicsWorld& pw, const btBroadphaseProxy* proxy, int32_t mask, QueryTriggerInteraction qti) {
  auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (obj->getUserIndex() == kUserCollider) return pw.Accepts(pw.Resolve(obj, -1), mask, qti);
  if (obj->getUserIndex() != kUserBody) return false;
  // A body none of whose colliders the query accepts needs no narrow phase.
  for (const ColliderSlot* child : static_cast<const BodySlot*>(obj->getUserPointer())->children)
    if (pw.Accepts(child->collider, mask, qti)) return true;
  return false;
}

// Gathers ray hits as Bullet reports them. With closestOnly each hit lowers the cutoff, yet
// earlier and farther hits stay in the list, so the caller has to pick the minimum. Otherwise the
// cutoff stays at 1 and hits along the whole segment are kept.
struct RayCollector : btCollisionWorld::RayResultCallback {
  const PhysicsWorld& pw;
  int32_t mask;
  QueryTriggerInteraction qti;
  bool closestOnly;
  std::vector<QueryHit> hits;
  RayCollector(const PhysicsWorld& w, int32_t m, QueryTriggerInteraction q, bool closest)
      : pw(w), mask(m), qti(q), closestOnly(closest) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return PrefilterProxy(pw, proxy, mask, qti); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = pw.Resolve(r.m_collisionObject, index);
    // A rejected collider returns the cutoff unchanged, so it does not hide what lies behind it.
    if (!pw.Accepts(c, mask, qti)) return m_closestHitFraction;
    const btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The index is used as a triangle number only for a stand-alone triangle mesh. Elsewhere -1 is
    // stored, which makes FillTriangle leave the triangle data alone.
    const bool mesh = r.m_collisionObject->getUserIndex() == kUserCollider &&
                      r.m_collisionObject->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    // The point is a placeholder here; RayQuery computes it from the fraction once the walk is
    // over.
    hits.push_back({c, static_cast<float>(r.m_hitFraction), Vector3(), FromBt(n).normalized(), mesh ? index : -1});
    m_collisionObject = r.m_collisionObject;
    // Lowering the cutoff to, say, 0.4 lets a later candidate at 0.7 be dropped.
    if (closestOnly) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

// The fraction of the segment from..to at which it enters a box (half extents h) given in the box's
// frame, and the box-frame normal there; false when it misses or starts inside.
bool EnterBox(const btVector3& from, const btVector3& to, const btVector3& h, btScalar& fraction, btVector3& normal) {
  // Slab method: each axis gives the span of fractions in which the segment lies between two
  // opposite faces, and the box is hit where the three spans overlap. From (-3,0,0) to (1,0,0)
  // with half extents of 1, x gives 0.5 to 1, so the fraction is 0.5 and the normal (-1,0,0).
  const btVector3 d = to - from;
  btScalar enter = 0, exit = 1;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    // A segment parallel to this pair of faces would divide by about zero. It either misses
    // outright or lies between them for its whole length and sets no limit.
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (from[i] < -h[i] || from[i] > h[i]) return false;
      continue;
    }
    btScalar t1 = (-h[i] - from[i]) / d[i], t2 = (h[i] - from[i]) / d[i];
    btScalar s = -1;
    // Travel in the negative direction meets the +h face first, so the fractions are swapped and
    // the normal points the positive way.
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    // The comparison is strict: for a start exactly on a face and heading inward t1 is 0, so this
    // axis is not recorded and does not count as an entry.
    if (t1 > enter) {
      enter = t1;
      axis = i;
      side = s;
    }
    if (t2 < exit) exit = t2;
    if (enter > exit) return false;
  }
  if (axis < 0) return false;  // starts inside: a ray finds no collider it starts in
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return true;
}

// The broadphase walk of a ray, as Bullet's own, with stand-alone boxes (floors, walls, crates)
// tested exactly in closed form; every other shape goes through Bullet's ray test.
struct RayWalk : btBroadphaseRayCallback {
  btVector3 from, to;
  btTransform fromPose, toPose;
  RayCollector& cb;
  // The segment must have length, since its direction is normalized; RayQuery returns earlier when
  // it has none. The inverse direction, signs and m_lambda_max are what Bullet's bounding-box ray
  // test reads, with a huge number standing in for 1/0.
  RayWalk(const btVector3& f, const btVector3& t, RayCollector& c) : from(f), to(t), cb(c) {
    fromPose.setIdentity();
    fromPose.setOrigin(from);
    toPose.setIdentity();
    toPose.setOrigin(to);
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (cb.m_closestHitFraction == btScalar(0)) return false;
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!cb.needsCollision(obj->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = obj->getCollisionShape();
    if (obj->getUserIndex() == kUserCollider && shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // The ray is taken into the box's frame, because EnterBox works on an axis-aligned box
      // centred at the origin. A rigid transform leaves fractions unchanged, so the result holds
      // for the world segment too.
      const btTransform inv = obj->getWorldTransform().inverse();
      btScalar fraction = 0;
      btVector3 local;
      const auto* box = static_cast<const btBoxShape*>(shape);
      if (EnterBox(inv * from, inv * to, box->getHalfExtentsWithMargin(), fraction, local) &&
          fraction <= cb.m_closestHitFraction) {
        btCollisionWorld::LocalRayResult r(obj, nullptr, obj->getWorldTransform().getBasis() * local, fraction);
        cb.addSingleResult(r, true);
      }
      return true;
    }
    btCollisionWorld::rayTestSingle(fromPose, toPose, obj, shape, obj->getWorldTransform(), cb);
    return true;
  }
};

// Counterpart of RayCollector for a moving convex shape. It also skips the colliders in exclude, a
// set it only points to and which must outlive it. Bullet's contact point is kept, since it
// generally lies off the path of the shape's origin.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  const PhysicsWorld& pw;
  int32_t mask;
  QueryTriggerInteraction qti;
  bool closestOnly;
  const std::set<const Collider*>* exclude;
  std::vector<QueryHit> hits;
  SweepCollector(const PhysicsWorld& w, int32_t m, QueryTriggerInteraction q, bool closest,
                 const std::set<const Collider*>* ex)
      : pw(w), mask(m), qti(q), closestOnly(closest), exclude(ex) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return PrefilterProxy(pw, proxy, mask, qti); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = pw.Resolve(r.m_hitCollisionObject, index);
    if (!pw.Accepts(c, mask, qti) || (exclude && exclude->contains(c))) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const bool mesh = r.m_hitCollisionObject->getUserIndex() == kUserCollider &&
                      r.m_hitCollisionObject->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
    hits.push_back({c, static_cast<float>(r.m_hitFraction), FromBt(r.m_hitPointLocal), FromBt(n).normalized(),
                    mesh ? index : -1});
    if (closestOnly) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

// Collects one entry per collider for a shape that stands still. Bullet may report several contact
// points for a pair, and only the deepest is kept: after -0.02 a contact at -0.05 replaces both
// depth and normal, while one at -0.01 changes nothing. The depth is a signed distance, negative
// when overlapping.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const PhysicsWorld& pw;
  const btCollisionObject* self;
  int32_t mask;
  QueryTriggerInteraction qti;
  const Collider* ignore;
  std::vector<OverlapHit> found;
  OverlapCollector(const PhysicsWorld& w, const btCollisionObject* s, int32_t m, QueryTriggerInteraction q,
                   const Collider* ig)
      : pw(w), self(s), mask(m), qti(q), ignore(ig) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return PrefilterProxy(pw, proxy, mask, qti); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    if (cp.getDistance() > kTouch) return 0;
    // The query object can be either one of the pair, so the other side and its index are chosen
    // by comparing with self.
    const bool selfFirst = w0->getCollisionObject() == self;
    const btCollisionObjectWrapper* other = selfFirst ? w1 : w0;
    Collider* c = pw.Resolve(other->getCollisionObject(), selfFirst ? i1 : i0);
    if (c == ignore || !pw.Accepts(c, mask, qti)) return 0;
    // The normal that pushes the query shape out of the other one.
    const Vector3 n = FromBt(cp.m_normalWorldOnB) * (selfFirst ? 1.0f : -1.0f);
    for (auto& f : found)
      if (f.collider == c) {
        if (cp.getDistance() < f.depth) {
          f.depth = cp.getDistance();
          f.normal = n;
        }
        return 0;
      }
    found.push_back({c, cp.getDistance(), n});
    return 0;
  }
};

}  // namespace

// With autoSyncTransforms off this does nothing, and queries use the poses as last synced;
// SyncTransforms then has to be called after objects move.
void SyncForQuery() {
  auto& pw = PhysicsWorld::Get();
  if (pw.autoSyncTransforms) pw.Sync(0, false);
}

// Returns hits in the order found, not by distance. Their fractions refer to length, which is
// handed back so that callers can compute distances: at length 20 a fraction of 0.25 is 5 away. A
// zero direction, a negative or NaN distance, or a clamped length of 0 gives no hits.
std::vector<QueryHit> RayQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t mask,
                               QueryTriggerInteraction qti, bool closestOnly, float& length) {
  SyncForQuery();
  auto& pw = PhysicsWorld::Get();
  const Vector3 dir = direction.normalized();
  length = 0;
  if (dir == Vector3::zero() || !(maxDistance >= 0)) return {};
  length = pw.ClampDistance(origin, maxDistance);
  if (!(length > 0)) return {};
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCollector cb(pw, mask, qti, closestOnly);
  RayWalk walk(from, to, cb);
  pw.world()->getBroadphase()->rayTest(from, to, walk);
  for (auto& h : cb.hits) h.point = origin + dir * (length * h.fraction);
  return std::move(cb.hits);
}

// Transforms must be synced beforehand if recent moves are to count. The shape sits in a temporary
// object that is not added to the world, and the const_cast is there because Bullet's setter takes
// a non-const pointer.
std::vector<OverlapHit> OverlapQuery(const btCollisionShape* shape, const btTransform& pose, int32_t mask,
                                     QueryTriggerInteraction qti, const Collider* ignore) {
  auto& pw = PhysicsWorld::Get();
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(shape));
  probe.setWorldTransform(pose);
  OverlapCollector cb(pw, &probe, mask, qti, ignore);
  pw.world()->contactTest(&probe, cb);
  // Ordering by slot sequence number keeps the result independent of the order in which Bullet
  // visited the objects.
  std::sort(cb.found.begin(), cb.found.end(),
            [](const OverlapHit& a, const OverlapHit& b) { return a.collider->slot()->seq < b.collider->slot()->seq; });
  return std::move(cb.found);
}

// The mode decides what happens to colliders that touch the shape at its start. Report lists them
// with fraction 0, a zero point and a normal against the direction; Exclude leaves them out, so
// the cast passes through them; Sweep makes no separate start test and takes what the sweep itself
// finds. The direction's magnitude has no effect on the distance covered.
std::vector<QueryHit> SweepQuery(const btConvexShape* shape, const Quaternion& rotation, const Vector3& origin,
                                 const Vector3& direction, float maxDistance, int32_t mask,
                                 QueryTriggerInteraction qti, bool closestOnly, InitialOverlaps initialMode,
                                 float& length, const Collider* ignore) {
  SyncForQuery();
  auto& pw = PhysicsWorld::Get();
  const Vector3 dir = direction.normalized();
  length = 0;
  if (!(maxDistance >= 0)) return {};
  std::vector<QueryHit> out;
  std::set<const Collider*> initial;
  if (ignore) initial.insert(ignore);
  if (initialMode != InitialOverlaps::Sweep)
    for (const auto& o : OverlapQuery(shape, ToBt(origin, rotation), mask, qti, ignore)) {
      initial.insert(o.collider);
      if (initialMode == InitialOverlaps::Report) out.push_back({o.collider, 0.0f, Vector3::zero(), -dir, -1});
    }
  // This comes after the overlap test, so in Report mode a cast with no direction still lists what
  // the shape touches.
  if (dir == Vector3::zero()) return out;
  length = pw.ClampDistance(origin, maxDistance);
  if (!(length > 0)) return out;
  SweepCollector cb(pw, mask, qti, closestOnly, &initial);
  pw.world()->convexSweepTest(shape, ToBt(origin, rotation), ToBt(origin + dir * length, rotation), cb);
  // Start overlaps go first, and the stable sort in ToHits keeps them ahead of swept hits that
  // also have fraction 0.
  out.insert(out.end(), cb.hits.begin(), cb.hits.end());
  return out;
}

}  // namespace detail

namespace {

using detail::QueryHit;

// The mesh triangle, barycentric coordinate and texture coordinate of a hit on a mesh collider.
void FillTriangle(RaycastHit& h, int bulletTriangle) {
  // Returns early for another collider type, for triangle -1 and for an index outside triangleIds,
  // leaving the hit's triangle fields as they were.
  auto* mc = dynamic_cast<const MeshCollider*>(h.collider());
  const detail::ColliderSlot* s = mc ? mc->slot() : nullptr;
  if (!s || bulletTriangle < 0 || bulletTriangle >= static_cast<int>(s->triangleIds.size())) return;
  // triangleIds maps Bullet's triangle number to the one in the collider's own geometry. Triangle
  // n uses entries 3n to 3n+2 of the index list, so triangle 2 reads entries 6, 7 and 8.
  const int tri = s->triangleIds[bulletTriangle];
  h.triangleIndex_ = tri;
  std::vector<Vector3> v;
  std::vector<int32_t> t;
  std::vector<Vector2> uv;
  mc->GetGeometry(v, t, &uv);
  if (static_cast<size_t>(tri) * 3 + 2 >= t.size()) return;
  const int i0 = t[tri * 3], i1 = t[tri * 3 + 1], i2 = t[tri * 3 + 2];
  const Transform* tr = mc->transformPtr();
  const Vector3 a = tr->TransformPoint(v[i0]), b = tr->TransformPoint(v[i1]), c = tr->TransformPoint(v[i2]);
  // Barycentric coordinates of the point in the triangle.
  const Vector3 e0 = b - a, e1 = c - a, p = h.point_ - a;
  const float d00 = Vector3::Dot(e0, e0), d01 = Vector3::Dot(e0, e1), d11 = Vector3::Dot(e1, e1);
  const float d20 = Vector3::Dot(p, e0), d21 = Vector3::Dot(p, e1);
  const float den = d00 * d11 - d01 * d01;
  // A sliver with almost no area would divide by about zero. The triangle index stays set, but no
  // coordinates are written.
  if (std::fabs(den) < 1e-12f) return;
  // wb and wc are the weights of the second and third corners, and the first takes the rest. With
  // corners (0,0,0), (1,0,0), (0,1,0) and the point (0.25,0.5,0), den is 1, wb 0.25 and wc 0.5,
  // which gives (0.25, 0.25, 0.5).
  const float wb = (d11 * d20 - d01 * d21) / den, wc = (d00 * d21 - d01 * d20) / den;
  h.barycentric_ = Vector3(1 - wb - wc, wb, wc);
  if (uv.size() == v.size())
    h.textureCoord_ = uv[i0] * h.barycentric_.x + uv[i1] * h.barycentric_.y + uv[i2] * h.barycentric_.z;
}

// The length must come from the same query as the hit, or the distance will be wrong.
RaycastHit MakeHit(const QueryHit& f, float length) {
  RaycastHit h;
  h.collider_ = Ref<Collider>(f.collider);
  h.point_ = f.point;
  h.normal_ = f.normal;
  h.distance_ = f.fraction * length;
  FillTriangle(h, f.triangle);
  return h;
}

bool Nearer(const QueryHit& a, const QueryHit& b) { return a.fraction < b.fraction; }

// One hit per collider (its nearest), nearest first.
std::vector<RaycastHit> ToHits(std::vector<QueryHit> found, float length) {
  // A collider can be reported several times, for instance by triangles of one mesh. Sorting first
  // makes the entry kept by the loop the nearest: fractions 0.5 for A, 0.2 for B and 0.3 for A
  // give B, then A at 0.3.
  if (found.size() > 1) std::stable_sort(found.begin(), found.end(), Nearer);
  std::vector<RaycastHit> out;
  out.reserve(found.size());
  for (const auto& f : found) {
    if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& h) { return h.collider_.raw() == f.collider; }))
      continue;
    out.push_back(MakeHit(f, length));
  }
  return out;
}

// Relies on the order made by ToHits. On a miss the caller's hit is left untouched.
bool First(std::vector<RaycastHit> hits, RaycastHit* out) {
  if (hits.empty()) return false;
  if (out) *out = hits.front();
  return true;
}

// Copies as many as fit and returns that number: 5 hits into a span of 3 give the 3 nearest, while
// 2 hits return 2 and leave the third element as it was. An empty span gives 0 even when there
// were hits.
int Fill(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
  const size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

int Fill(const std::vector<Ref<Collider>>& found, std::span<Ref<Collider>> results) {
  const size_t n = std::min(found.size(), results.size());
  std::copy_n(found.begin(), n, results.begin());
  return static_cast<int>(n);
}

// The nearest hit of a ray alone, without building the list of every hit.
bool NearestRayHit(const Vector3& o, const Vector3& d, float maxDistance, int32_t mask, QueryTriggerInteraction qti,
                   RaycastHit* out) {
  // Goes without the sorting and de-duplication of ToHits, as one minimum is enough. A null out
  // asks only whether something was hit, and a miss leaves out unwritten.
  float length = 0;
  const auto found = detail::RayQuery(o, d, maxDistance, mask, qti, true, length);
  if (found.empty()) return false;
  if (out) *out = MakeHit(*std::min_element(found.begin(), found.end(), Nearer), length);
  return true;
}

std::vector<RaycastHit> RayHits(const Vector3& o, const Vector3& d, float maxDistance, int32_t mask,
                            QueryTriggerInteraction qti, bool closest) {
  float length = 0;
  auto found = detail::RayQuery(o, d, maxDistance, mask, qti, closest, length);
  return ToHits(std::move(found), length);
}

// A single cast skips colliders that the shape already touches at its start, whereas a cast for
// all hits lists them at distance 0.
std::vector<RaycastHit> Sweep(const btConvexShape& shape, const Quaternion& rot, const Vector3& o, const Vector3& d,
                              float maxDistance, int32_t mask, QueryTriggerInteraction qti, bool single) {
  float length = 0;
  auto found = detail::SweepQuery(&shape, rot, o, d, maxDistance, mask, qti, single,
                                  single ? detail::InitialOverlaps::Exclude : detail::InitialOverlaps::Report, length,
                                  nullptr);
  return ToHits(std::move(found), length);
}

// A capsule between two sphere centres: its shape along Y and the rotation that lays it on the segment.
struct CapsuleProbe {
  std::unique_ptr<btConvexShape> shape;
  Quaternion rotation;
  Vector3 center;
};
// The points are sphere centres, so the capsule measures len plus twice the radius from end to
// end: (0,0,0) and (0,2,0) with radius 0.5 give centre (0,1,0), no turn and a full height of 3.
// Centres that nearly coincide give no axis to turn to, so a sphere is used instead.
CapsuleProbe MakeCapsule(const Vector3& p1, const Vector3& p2, float radius) {
  CapsuleProbe c;
  const Vector3 axis = p2 - p1;
  const float len = axis.magnitude();
  c.center = (p1 + p2) * 0.5f;
  c.rotation = len > 1e-6f ? Quaternion::FromToRotation(Vector3::up(), axis / len) : Quaternion::identity();
  if (len > 1e-6f)
    c.shape = std::make_unique<btCapsuleShape>(std::max(radius, 1e-4f), len);
  else
    c.shape = std::make_unique<btSphereShape>(std::max(radius, 1e-4f));
  return c;
}

std::vector<Ref<Collider>> Overlap(const btCollisionShape& shape, const btTransform& pose, int32_t mask,
                                   QueryTriggerInteraction qti) {
  // Needed here because OverlapQuery does not sync by itself.
  detail::SyncForQuery();
  std::vector<Ref<Collider>> out;
  for (const auto& o : detail::OverlapQuery(&shape, pose, mask, qti, nullptr)) out.emplace_back(o.collider);
  return out;
}

// Negative extents are taken by size and thin ones raised to 0.0001, so (0, -2, 1) becomes
// (0.0001, 2, 1) and the box keeps some volume.
btBoxShape BoxShape(const Vector3& halfExtents) {
  return btBoxShape(btVector3(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                              std::max(std::fabs(halfExtents.z), 1e-4f)));
}

// A layer serves both as an index into ignore_ and as a shift count on a 32-bit value, where
// shifting by 32 or more is undefined.
void CheckLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::invalid_argument("Layer numbers must be between 0 and 31");
}

}  // namespace

// --- Settings ----------------------------------------------------------------

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
// The value is stored before GravityChanged runs, so the world can react to the new one.
void Physics::set_gravity(const Vector3& g) {
  PhysicsWorld::Get().gravity = g;
  PhysicsWorld::Get().GravityChanged();
}
SimulationMode Physics::simulationMode() { return PhysicsWorld::Get().mode; }
void Physics::set_simulationMode(SimulationMode m) { PhysicsWorld::Get().mode = m; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool v) { PhysicsWorld::Get().queriesHitTriggers = v; }
bool Physics::autoSyncTransforms() { return PhysicsWorld::Get().autoSyncTransforms; }
void Physics::set_autoSyncTransforms(bool v) { PhysicsWorld::Get().autoSyncTransforms = v; }

// Stepping by hand works only in Script mode; in another mode this logs an error and returns
// without stepping.
void Physics::Simulate(float step) {
  auto& pw = PhysicsWorld::Get();
  if (pw.mode != SimulationMode::Script) {
    Debug::LogError(
        "Physics.Simulate(...) was called but simulation mode is not Script. You should set the simulation mode "
        "to Script before calling this function therefore the simulation was not run.");
    return;
  }
  pw.Step(step);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(0, false); }

// Keeps the table symmetric: for layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3, so the
// order of the arguments does not matter. Both layers are checked before either row changes, so a
// bad number leaves the table as it was.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  auto& m = PhysicsWorld::Get().ignore_;
  if (ignore) {
    m[layer1] |= 1u << layer2;
    m[layer2] |= 1u << layer1;
  } else {
    m[layer1] &= ~(1u << layer2);
    m[layer2] &= ~(1u << layer1);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

// --- Rays --------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction qti) {
  return NearestRayHit(origin, direction, maxDistance, layerMask, qti, nullptr);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction qti) {
  return NearestRayHit(origin, direction, maxDistance, layerMask, qti, &hitInfo);
}
bool Physics::Raycast(const engine::Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
  return Raycast(ray.origin(), ray.direction(), maxDistance, layerMask, qti);
}
bool Physics::Raycast(const engine::Ray& ray, RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction qti) {
  return Raycast(ray.origin(), ray.direction(), hitInfo, maxDistance, layerMask, qti);
}
// Passing false keeps the cutoff from shrinking, so colliders behind the first one are found too.
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction qti) {
  return RayHits(origin, direction, maxDistance, layerMask, qti, false);
}
std::vector<RaycastHit> Physics::RaycastAll(const engine::Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction qti) {
  return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, qti);
}
// Builds the full list first, then copies the nearest entries that fit.
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
  return Fill(RaycastAll(origin, direction, maxDistance, layerMask, qti), results);
}
int Physics::RaycastNonAlloc(const engine::Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int32_t layerMask, QueryTriggerInteraction qti) {
  return RaycastNonAlloc(ray.origin(), ray.direction(), results, maxDistance, layerMask, qti);
}

// --- Shape casts -------------------------------------------------------------

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
  // Radii below 0.0001, zero and negative ones included, are raised to it.
  btSphereShape s(std::max(radius, 1e-4f));
  return First(Sweep(s, Quaternion::identity(), origin, direction, maxDistance, layerMask, qti, true), &hitInfo);
}
bool Physics::SphereCast(const engine::Ray& ray, float radius, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction qti) {
  RaycastHit h;
  return SphereCast(ray.origin(), radius, ray.direction(), h, maxDistance, layerMask, qti);
}
bool Physics::SphereCast(const engine::Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction qti) {
  return SphereCast(ray.origin(), radius, ray.direction(), hitInfo, maxDistance, layerMask, qti);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
  btSphereShape s(std::max(radius, 1e-4f));
  return Sweep(s, Quaternion::identity(), origin, direction, maxDistance, layerMask, qti, false);
}
std::vector<RaycastHit> Physics::SphereCastAll(const engine::Ray& ray, float radius, float maxDistance,
                                               int32_t layerMask, QueryTriggerInteraction qti) {
  return SphereCastAll(ray.origin(), radius, ray.direction(), maxDistance, layerMask, qti);
}
int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                                QueryTriggerInteraction qti) {
  return Fill(SphereCastAll(origin, radius, direction, maxDistance, layerMask, qti), results);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
  RaycastHit h;
  return CapsuleCast(point1, point2, radius, direction, h, maxDistance, layerMask, qti);
}
bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hitInfo, float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
  auto c = MakeCapsule(point1, point2, radius);
  // c owns the shape that Sweep only refers to, so it has to live until the cast is done.
  return First(Sweep(*c.shape, c.rotation, c.center, direction, maxDistance, layerMask, qti, true), &hitInfo);
}
std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int32_t layerMask,
                                                QueryTriggerInteraction qti) {
  auto c = MakeCapsule(point1, point2, radius);
  return Sweep(*c.shape, c.rotation, c.center, direction, maxDistance, layerMask, qti, false);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction qti) {
  RaycastHit h;
  return BoxCast(center, halfExtents, direction, h, orientation, maxDistance, layerMask, qti);
}
bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction qti) {
  btBoxShape box = BoxShape(halfExtents);
  // Normalizing first keeps a quaternion that is not of unit length from distorting the pose.
  return First(Sweep(box, orientation.normalized(), center, direction, maxDistance, layerMask, qti, true), &hitInfo);
}
std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
  btBoxShape box = BoxShape(halfExtents);
  return Sweep(box, orientation.normalized(), center, direction, maxDistance, layerMask, qti, false);
}
int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                             int32_t layerMask, QueryTriggerInteraction qti) {
  return Fill(BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, qti), results);
}

// --- Overlaps ----------------------------------------------------------------

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int32_t layerMask,
                                                  QueryTriggerInteraction qti) {
  btSphereShape s(std::max(radius, 1e-4f));
  return Overlap(s, ToBt(position, Quaternion::identity()), layerMask, qti);
}
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int32_t layerMask, QueryTriggerInteraction qti) {
  return Fill(OverlapSphere(position, radius, layerMask, qti), results);
}
std::vector<Ref<Collider>> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                   int32_t layerMask, QueryTriggerInteraction qti) {
  auto c = MakeCapsule(point0, point1, radius);
  return Overlap(*c.shape, ToBt(c.center, c.rotation), layerMask, qti);
}
int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Ref<Collider>> results, int32_t layerMask, QueryTriggerInteraction qti) {
  return Fill(OverlapCapsule(point0, point1, radius, layerMask, qti), results);
}
std::vector<Ref<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation, int32_t layerMask,
                                               QueryTriggerInteraction qti) {
  btBoxShape box = BoxShape(halfExtents);
  return Overlap(box, ToBt(center, orientation.normalized()), layerMask, qti);
}
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Ref<Collider>> results,
                                const Quaternion& orientation, int32_t layerMask, QueryTriggerInteraction qti) {
  return Fill(OverlapBox(center, halfExtents, orientation, layerMask, qti), results);
}
bool Physics::CheckSphere(const Vector3& position, float radius, int32_t layerMask, QueryTriggerInteraction qti) {
  // The whole overlap list is built to answer yes or no, so this costs as much as OverlapSphere.
  return !OverlapSphere(position, radius, layerMask, qti).empty();
}

// Works on the poses passed in and reads only the scale from the colliders' transforms. On true,
// direction times distance is the push that moves A out of B at the deepest contact; on false both
// outputs are zero. They are cleared before a null collider or transform throws.
bool Physics::ComputePenetration(const Collider* colliderA, const Vector3& positionA, const Quaternion& rotationA,
                                 const Collider* colliderB, const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance) {
  direction = Vector3::zero();
  distance = 0;
  if (!colliderA || !colliderB || !colliderA->transformPtr() || !colliderB->transformPtr())
    throw NullReferenceException();
  auto& pw = PhysicsWorld::Get();
  // Declared before the shapes and so destroyed after them, because a Bullet triangle mesh shape
  // only points at its btTriangleMesh.
  std::unique_ptr<btTriangleMesh> meshA, meshB;
  const Vector3 scaleA = colliderA->transformPtr()->lossyScale();
  const Vector3 scaleB = colliderB->transformPtr()->lossyScale();
  auto shapeA = pw.MakeShape(colliderA, scaleA, meshA);
  auto shapeB = pw.MakeShape(colliderB, scaleB, meshB);
  btCollisionObject a, b;
  a.setCollisionShape(shapeA.get());
  b.setCollisionShape(shapeB.get());
  // The centre is scaled, then rotated, then added to the position. With position (5,0,0), scale
  // 2, no rotation and centre (0,1,0), the object sits at (5,2,0).
  a.setWorldTransform(ToBt(positionA + rotationA * Vector3::Scale(scaleA, PhysicsWorld::CenterOf(colliderA)), rotationA));
  b.setWorldTransform(ToBt(positionB + rotationB * Vector3::Scale(scaleB, PhysicsWorld::CenterOf(colliderB)), rotationB));
  // depth starts at 0, so only real overlaps, whose distance is negative, are recorded, and the
  // deepest wins. The sign of the normal depends on which object comes first, so that it points
  // from B towards A.
  struct Deepest : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* a;
    float depth = 0;
    Vector3 normal;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() < depth) {
        depth = cp.getDistance();
        normal = FromBt(cp.m_normalWorldOnB) * (w0->getCollisionObject() == a ? 1.0f : -1.0f);
      }
      return 0;
    }
  } cb;
  // Must be set before the test, as the callback compares against it.
  cb.a = &a;
  pw.world()->contactPairTest(&a, &b, cb);
  if (cb.depth >= 0) return false;
  direction = cb.normal.normalized();
  // The recorded depth is negative here, so -0.3 becomes a distance of 0.3.
  distance = -cb.depth;
  return true;
}

}  // namespace engine
