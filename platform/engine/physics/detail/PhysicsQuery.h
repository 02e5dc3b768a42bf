#pragma once
// Query primitives shared by Physics and the character controller (physics sources only).
#include <vector>

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {

struct QueryHit {
  Collider* collider;
  float fraction;
  Vector3 point;
  Vector3 normal;
  int triangle;
};

struct OverlapHit {
  Collider* collider;
  float depth;     // negative when overlapping
  Vector3 normal;  // pushes the query shape out of the collider
};

void SyncForQuery();
std::vector<QueryHit> RayQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t mask,
                               QueryTriggerInteraction qti, bool closestOnly, float& length);
std::vector<OverlapHit> OverlapQuery(const btCollisionShape* shape, const btTransform& pose, int32_t mask,
                                     QueryTriggerInteraction qti, const Collider* ignore);
// What a sweep does with colliders the shape overlaps at its start: sweeps them like the rest,
// leaves them out, or reports them first with fraction 0 (and sweeps the rest).
enum class InitialOverlaps { Sweep, Exclude, Report };
std::vector<QueryHit> SweepQuery(const btConvexShape* shape, const Quaternion& rotation, const Vector3& origin,
                                 const Vector3& direction, float maxDistance, int32_t mask,
                                 QueryTriggerInteraction qti, bool closestOnly, InitialOverlaps initialMode,
                                 float& length, const Collider* ignore);

}  // namespace engine::detail
