/*
 * Declares a class of static functions that fronts one physics world, so its settings are shared
 * by all callers. Casts move a ray or shape along a direction, overlaps test a shape in place, and
 * both filter by a layer mask and a trigger rule. Results come back as a bool with an optional
 * hit, as a new vector, or as a count of entries written to a caller's span. Casts and CheckSphere
 * leave out layer 2 by default, while the Overlap functions search all layers. Code that moves
 * transforms and queries before the next step has to bring the world up to date first.
 */
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SimulationMode.h"

namespace engine {

// Only pointers and Ref handles to it appear here, so a declaration is enough; code that calls a
// collider's members includes its header itself.
class Collider;

// The physics world's settings and queries. Queries see the world as of the last step (or the last
// SyncTransforms): transforms moved by code reach it before the next step, as the engine does.
class Physics {
 public:
  // A mask and not a layer index: 4 is 1 << 2, so it selects layer 2.
  static constexpr int32_t IgnoreRaycastLayer = 4;
  // ~4 is -5, every bit set but bit 2. An object on layer 0 gives 1 & -5 = 1 and is kept; one on
  // layer 2 gives 4 & -5 = 0 and is skipped.
  static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  // -1 has all 32 bits set, so layer 2 passes as well.
  static constexpr int32_t AllLayers = -1;

  // Returned by value: changing the result leaves the world as it was, so a new vector has to go
  // through set_gravity.
  static Vector3 gravity();
  // A Bullet body holds its own gravity, which Rigidbody::set_useGravity copies from the world.
  // Storing g alone would therefore not reach bodies that already took the old value.
  static void set_gravity(const Vector3& g);
  static SimulationMode simulationMode();
  // Has to be Script before the caller steps the world itself with Simulate.
  static void set_simulationMode(SimulationMode m);
  // Decides for queries that pass UseGlobal, the default of every query below; Ignore and Collide
  // override it for a single call.
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool v);
  static bool autoSyncTransforms();
  // Code that must work under either setting can call SyncTransforms between moving a transform
  // and querying.
  static void set_autoSyncTransforms(bool v);

  // Steps the world by step seconds (only in SimulationMode::Script), with its callbacks.
  static void Simulate(float step);
  // Pushes transforms moved by code into the world now.
  static void SyncTransforms();

  // The layer collision matrix.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  // Takes layer numbers, unlike the queries, which take masks: the layer behind IgnoreRaycastLayer
  // is 2 here, not 4.
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Rays.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Check the returned bool before reading hitInfo: a default RaycastHit has distance 0, so the
  // distance alone cannot tell a miss from a hit at the origin.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // The second argument is the distance. A mask passed there converts silently to float and limits
  // the ray's length instead of its layers.
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // The hit comes before the distance, so a mask is the fourth argument: Raycast(ray, hit,
  // Mathf::Infinity, mask).
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity,
                                            int32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // The caller owns the returned vector. Code that queries every frame can reuse its own storage
  // through RaycastNonAlloc.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Fills at most results.size() hits (nearest first) and returns how many.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Read only as many entries as the returned count; those after it are not results of this call.
  // A count equal to results.size() may hide further hits: 6 hits with room for 4 return 4.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                             int32_t layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

  // Shape casts. The single forms skip colliders the shape already overlaps at its start; the
  // "all" forms report those with distance 0 and point zero, as the engine does.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Radius and distance are both floats, so swapping them still compiles: SphereCast(ray, 10.0f,
  // 0.5f) moves a sphere of radius 10 over half a unit.
  static bool SphereCast(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // False does not mean that the space around the origin is free, since colliders overlapping the
  // start are skipped; CheckSphere answers that question.
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Test the distance before using a hit's point: for a sphere that starts inside a wall, the
  // wall's entry holds (0, 0, 0), which is no contact position.
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = Mathf::Infinity,
                                               int32_t layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                               int32_t layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // The span only refers to the caller's storage, which has to stay valid for the whole call. It
  // stands before maxDistance, so it cannot be left out.
  static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                int32_t layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Both points, the radius and the direction are separate arguments; the points place the capsule
  // at the start of the cast, and direction says where it goes.
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                          int32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Includes colliders the capsule overlaps at its start, which CapsuleCast skips, so the first
  // entry here can differ from the single form's hit.
  static std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance = Mathf::Infinity,
                                                int32_t layerMask = DefaultRaycastLayers,
                                                QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Orientation stands before maxDistance, so limiting the length means passing a rotation too:
  // BoxCast(c, h, d, Quaternion::identity(), 5.0f).
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Half extents are half the box's size on each axis: a box of 2 by 1 by 4 is passed as (1, 0.5,
  // 2).
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation = Quaternion::identity(),
                      float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction,
                                            const Quaternion& orientation = Quaternion::identity(),
                                            float maxDistance = Mathf::Infinity,
                                            int32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // The span comes before orientation here, while BoxCastAll has orientation directly after
  // direction; keep this in mind when changing a call from one to the other.
  static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation = Quaternion::identity(),
                             float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

  // Overlaps: colliders touching or inside the shape, in the world's order.
  static std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius,
                                                  int32_t layerMask = AllLayers,
                                                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Results follow the world's order and not the distance, so a span that is too small does not
  // keep the nearest colliders.
  static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int32_t layerMask = AllLayers,
                                   QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<Ref<Collider>> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                   int32_t layerMask = AllLayers,
                                                   QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Searches layer 2 by default, which CapsuleCast does not; pass the same mask to both when their
  // answers have to agree.
  static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Ref<Collider>> results, int32_t layerMask = AllLayers,
                                    QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation = Quaternion::identity(),
                                               int32_t layerMask = AllLayers,
                                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Takes half extents as BoxCast does, so the same vector serves a cast and a check of its start.
  static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Ref<Collider>> results,
                                const Quaternion& orientation = Quaternion::identity(),
                                int32_t layerMask = AllLayers,
                                QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // Differs from OverlapSphere in its default mask: a lone collider on layer 2 is found by
  // OverlapSphere but missed here unless AllLayers is passed.
  static bool CheckSphere(const Vector3& position, float radius, int32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

  // Whether two colliders placed at the given poses overlap; if so, the direction and distance that
  // move the first one out of the second.
  static bool ComputePenetration(const Collider* colliderA, const Vector3& positionA, const Quaternion& rotationA,
                                 const Collider* colliderB, const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance);
};

}  // namespace engine
