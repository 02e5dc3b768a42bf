/*
 * Checks the static Physics queries against small scenes whose answers can be worked out by hand.
 * The tests place a few colliders, run rays, swept shapes, overlaps or a penetration test, and
 * compare the collider, distance, point or normal that comes back. A collider can be queried as
 * soon as it is made, but a pose written through its Transform afterwards reaches the queries only
 * with Physics::SyncTransforms or a Player step. Tests that move, turn or scale a collider
 * therefore sync before they ask, except where the delay itself is under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/rendering/Mesh.h"

using namespace engine;
using namespace physicstest;

TEST(PhysicsQueries, RaycastReportsHitDataAgainstABox) {
  auto wall = MakeBox("Wall", Vector3(0, 0, 5), Vector3(2, 2, 2));
  RaycastHit hit;
  // The wall is 2 deep around z = 5, so its near face lies at z = 4 and faces back towards the
  // ray.
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider(), wall.get());
  EXPECT_EQ(hit.transform(), wall->transformPtr());
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_NEAR(hit.distance(), 4.0f, 1e-4f);
  EXPECT_TRUE(hit.point() == Vector3(0, 0, 4));
  EXPECT_TRUE(hit.normal() == Vector3(0, 0, -1));
  // A limit of 3.9 stops 0.1 short of the face. A ray with a zero direction has nowhere to go and
  // counts as a miss, not as an error.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 3.9f));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back()));
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
  // The direction has length 3, yet the distance is in world units: from z = 20 to the far face at
  // z = 6 is 14, not 14 / 3.
  EXPECT_TRUE(Physics::Raycast(Ray(Vector3(0, 0, 20), Vector3(0, 0, -3)), hit, 100.0f));
  EXPECT_NEAR(hit.distance(), 14.0f, 1e-3f);
}

TEST(PhysicsQueries, RaysMeetTurnedAndScaledBoxesExactlyAndNeverTheOneTheyStartIn) {
  auto ramp = MakeBox("Ramp", Vector3(0, 0, 0), Vector3(4, 1, 4));
  ramp->transform()->set_rotation(Quaternion::Euler(0, 0, 30));
  ramp->transform()->set_localScale(Vector3(1, 2, 1));  // 2 thick: the top face lies 1 from the centre
  // The rotation and scale were written after the collider was made, so without this the ray would
  // still meet the flat, unscaled box.
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down(), hit, 10.0f));
  // The top face is a plane 1 from the centre, tilted by 30 degrees. A vertical line through the
  // centre crosses it at 1 / cos 30, about 1.155, so the ray from y = 5 travels about 3.845.
  const float top = 1.0f / std::cos(30 * Mathf::Deg2Rad);
  EXPECT_NEAR(hit.distance(), 5.0f - top, 1e-5f);
  EXPECT_TRUE(hit.normal() == Quaternion::Euler(0, 0, 30) * Vector3::up()) << hit.normal().ToString();
  EXPECT_TRUE(hit.point() == Vector3(0, top, 0));
  // The start at y = 0.2 is below the top at 1.155. The ray leaves through the underside, but the
  // box it starts in is not reported.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0.2f, 0), Vector3::down(), hit, 10.0f)) << "starts inside";
  // The edges are sharp: just inside the top face's edge the ray still meets the top.
  auto crate = MakeBox("Crate", Vector3(10, 0, 0), Vector3(2, 2, 2));
  // The crate covers x from 9 to 11, so this ray is 0.005 inside the edge and the one after it
  // 0.005 outside. The top is at y = 1, which gives 3 - 1 = 2.
  ASSERT_TRUE(Physics::Raycast(Vector3(10.995f, 3, 0), Vector3::down(), hit, 10.0f));
  EXPECT_EQ(hit.collider(), crate.get());
  EXPECT_NEAR(hit.distance(), 2.0f, 1e-5f);
  EXPECT_FALSE(Physics::Raycast(Vector3(11.005f, 3, 0), Vector3::down(), hit, 10.0f));
  // A body's colliders that no layer of the mask holds cost the ray nothing and are not hit.
  auto body = MakeBox("Body", Vector3(20, 0, 0), Vector3::one(), 3);
  body->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(true);
  Physics::SyncTransforms();
  // The body sits on layer 3. The mask 1 << 0 leaves that bit clear and 1 << 3 sets it, with
  // nothing else changed between the two casts.
  EXPECT_FALSE(Physics::Raycast(Vector3(20, 3, 0), Vector3::down(), hit, 10.0f, 1 << 0));
  EXPECT_TRUE(Physics::Raycast(Vector3(20, 3, 0), Vector3::down(), hit, 10.0f, 1 << 3));
}

TEST(PhysicsQueries, SphereCastReportsWhereTheSphereTouches) {
  auto wall = MakeBox("Wall", Vector3(0, 0, 5), Vector3(2, 2, 2));
  RaycastHit hit;
  // The distance is how far the sphere's centre travels: it stops at z = 3.5, one radius before
  // the face, while the reported point lies on the face at z = 4. The wall ends at x = 1, so the
  // later sphere at x = 1.6 reaches in only to 1.1 and misses.
  ASSERT_TRUE(Physics::SphereCast(Vector3(0.5f, 0, 0), 0.5f, Vector3::forward(), hit, 10.0f));
  EXPECT_EQ(hit.collider(), wall.get());
  EXPECT_NEAR(hit.distance(), 3.5f, 1e-3f);
  EXPECT_NEAR(hit.point().z, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.normal().z, -1.0f, 1e-3f);
  // A sphere that passes beside the box by more than its radius misses.
  EXPECT_FALSE(Physics::SphereCast(Vector3(1.6f, 0, 0), 0.5f, Vector3::forward(), hit, 10.0f));
}

TEST(PhysicsQueries, AllFormsListEveryColliderNearestFirst) {
  auto near = MakeBox("Near", Vector3(0, 0, 3), Vector3::one());
  auto far = MakeBox("Far", Vector3(0, 0, 6), Vector3::one());
  // The boxes are 1 deep, so their near faces are at 2.5 and 5.5. The results come sorted by
  // distance, which lets the checks go by index.
  auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 10.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider(), near.get());
  EXPECT_EQ(hits[1].collider(), far.get());
  EXPECT_NEAR(hits[1].distance(), 5.5f, 1e-3f);

  // With room for one hit, the return value is the number written, not the two the ray meets, and
  // the nearest is the one kept.
  std::array<RaycastHit, 1> one;
  EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::zero(), Vector3::forward(), one, 10.0f), 1);
  EXPECT_EQ(one[0].collider(), near.get());

  // The "all" shape casts report what they start in with distance 0 and point zero.
  auto sphereHits = Physics::SphereCastAll(Vector3(0, 0, 3), 0.5f, Vector3::forward(), 10.0f);
  ASSERT_EQ(sphereHits.size(), 2u);
  EXPECT_EQ(sphereHits[0].collider(), near.get());
  EXPECT_EQ(sphereHits[0].distance(), 0.0f);
  EXPECT_TRUE(sphereHits[0].point() == Vector3::zero());
  EXPECT_EQ(sphereHits[1].collider(), far.get());
  // The single-hit form passes over the collider the sphere starts in, so the same cast that
  // listed both boxes above now finds the far one.
  RaycastHit single;
  ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 3), 0.5f, Vector3::forward(), single, 10.0f));
  EXPECT_EQ(single.collider(), far.get());

  // The size is given as half extents. The box's leading face starts at -2 + 0.4 = -1.6 and meets
  // the near box at 2.5, a travel of 4.1.
  auto boxHits = Physics::BoxCastAll(Vector3(0, 0, -2), Vector3(0.4f, 0.4f, 0.4f), Vector3::forward(),
                                     Quaternion::identity(), 10.0f);
  ASSERT_EQ(boxHits.size(), 2u);
  EXPECT_NEAR(boxHits[0].distance(), 4.1f, 1e-3f);
  std::array<RaycastHit, 4> buf;
  EXPECT_EQ(Physics::BoxCastNonAlloc(Vector3(0, 0, -2), Vector3(0.4f, 0.4f, 0.4f), Vector3::forward(), buf,
                                     Quaternion::identity(), 10.0f),
            2);
  RaycastHit capsuleHit;
  // The two points are the centres of the capsule's end spheres. Its front starts at -2 + 0.25 =
  // -1.75, so it travels 4.25 to reach z = 2.5.
  ASSERT_TRUE(Physics::CapsuleCast(Vector3(0, -1, -2), Vector3(0, 1, -2), 0.25f, Vector3::forward(), capsuleHit, 10.0f));
  EXPECT_NEAR(capsuleHit.distance(), 4.25f, 1e-3f);
}

// Three boxes stand in line on the ray: Hidden at 0.9, Ghost, a trigger, at 1.5 and Wall at 4. The
// expected collider is the nearest one that passes both the mask and the trigger option.
TEST(PhysicsQueries, LayerMasksAndTriggerOptionFilterHits) {
  auto wall = MakeBox("Wall", Vector3(0, 0, 5), Vector3(2, 2, 2), 8);
  auto ghost = MakeBox("Ghost", Vector3(0, 0, 2), Vector3(1, 1, 1));
  ghost->set_isTrigger(true);
  auto hidden = MakeBox("Hidden", Vector3(0, 0, 1), Vector3(0.2f, 0.2f, 0.2f), LayerMask::NameToLayer("Ignore Raycast"));
  RaycastHit hit;
  struct Case {
    int32_t mask;
    QueryTriggerInteraction qti;
    bool global;
    const Collider* expected;
  };
  // UseGlobal follows queriesHitTriggers, while Ignore and Collide override it, so those rows pair
  // them with the opposite global value where it matters. DefaultRaycastLayers leaves out the
  // Ignore Raycast layer, which is why Hidden appears only under wider masks. In the last row
  // Ghost is the one box on the layer, and triggers are ignored.
  const Case cases[] = {
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, ghost.get()},
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, wall.get()},
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, wall.get()},
      {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, ghost.get()},
      {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, hidden.get()},
      {1 << 8, QueryTriggerInteraction::Collide, true, wall.get()},
      {~(1 << 8), QueryTriggerInteraction::Ignore, true, hidden.get()},
      {LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore, true, nullptr},
  };
  for (const auto& c : cases) {
    Physics::set_queriesHitTriggers(c.global);
    const bool any = Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 10.0f, c.mask, c.qti);
    // The hit is shared by the rows, so its collider is read only when this cast reported one; a
    // miss compares as null.
    EXPECT_EQ(any ? hit.collider() : nullptr, c.expected) << "mask " << c.mask << " qti " << int(c.qti);
  }
}

TEST(PhysicsQueries, LayerCollisionMatrixIsSymmetricAndChecked) {
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
  Physics::IgnoreLayerCollision(3, 7);
  // The pair was set as (3, 7) and is read as (7, 3). Clearing it below through the swapped pair
  // must work the same way.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
  Physics::IgnoreLayerCollision(7, 3, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
  // Layers run from 0 to 31. The two calls try one value past each end, once as the first argument
  // and once as the second.
  EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::invalid_argument);
  EXPECT_THROW(Physics::GetIgnoreLayerCollision(0, -1), std::invalid_argument);
}

TEST(PhysicsQueries, OverlapsFindTouchingColliders) {
  auto a = MakeBox("A", Vector3(0, 0, 0), Vector3::one());
  auto b = MakeSphere("B", Vector3(3, 0, 0), 0.5f, 8);
  auto t = MakeBox("T", Vector3(-3, 0, 0), Vector3::one());
  t->set_isTrigger(true);
  // The radius of 4 reaches past the centres of both outer objects at x = 3 and x = -3, and the
  // trigger counts as well.
  auto all = Physics::OverlapSphere(Vector3::zero(), 4.0f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], a);  // in the order they joined the world
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 4.0f, 1 << 8).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 4.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(), 2u);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 5, 0), 1.0f).empty());
  std::array<Ref<Collider>, 2> buf;
  // The half extent of 4 along x makes this box touch all three colliders, but the count stops at
  // the two the buffer can hold.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3::zero(), Vector3(4, 1, 1), buf), 2);
  // This upright capsule covers x from 1.4 to 2.6. It touches the sphere, which begins at 2.5, and
  // stays clear of the box that ends at 0.5.
  EXPECT_EQ(Physics::OverlapCapsule(Vector3(2, -1, 0), Vector3(2, 1, 0), 0.6f).size(), 1u);
  EXPECT_EQ(Physics::OverlapCapsuleNonAlloc(Vector3(-3, 0, 0), Vector3(3, 0, 0), 0.1f, buf), 2);  // three found, two kept
  EXPECT_TRUE(Physics::CheckSphere(Vector3(0.9f, 0, 0), 0.5f));
}

TEST(PhysicsQueries, ComputePenetrationGivesTheWayOut) {
  auto a = MakeSphere("A", Vector3::zero(), 0.5f);
  auto b = MakeBox("B", Vector3::zero(), Vector3(2, 2, 2));
  Vector3 dir;
  float dist = 0;
  // The poses passed in are used, not those of the objects, which both sit at the origin. The
  // sphere's lowest point is 1.2 - 0.5 = 0.7 and the box's top is at 1, so the shortest way out is
  // 0.3 upwards.
  ASSERT_TRUE(Physics::ComputePenetration(a.get(), Vector3(0, 1.2f, 0), Quaternion::identity(), b.get(),
                                          Vector3::zero(), Quaternion::identity(), dir, dist));
  EXPECT_TRUE(dir == Vector3::up());
  EXPECT_NEAR(dist, 0.3f, 1e-3f);
  // At y = 2 the sphere clears the box by 0.5. The distance still holds 0.3 from the first call
  // and must be set back to zero.
  EXPECT_FALSE(Physics::ComputePenetration(a.get(), Vector3(0, 2, 0), Quaternion::identity(), b.get(),
                                           Vector3::zero(), Quaternion::identity(), dir, dist));
  EXPECT_EQ(dist, 0.0f);
}

TEST(PhysicsQueries, MovedTransformsReachQueriesAfterTheNextStep) {
  OneStepPerFrame();
  auto box = MakeBox("Box", Vector3(0, 0, 5), Vector3::one());
  box->transform()->set_position(Vector3(0, 0, 8));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);  // not synced yet, as the engine does
  Player::Step();
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_NEAR(hit.distance(), 7.5f, 1e-3f);
  // The box is now 3 deep around z = 8, so its near face moves to 8 - 1.5 = 6.5.
  box->transform()->set_localScale(Vector3(1, 1, 3));
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_NEAR(hit.distance(), 6.5f, 1e-3f);
  // The collider's middle lands at 8 - 3 = 5, and half the scaled depth puts the near face at 3.5.
  box->set_center(Vector3(0, 0, -1));  // scaled by the object: 3 units towards the origin
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_NEAR(hit.distance(), 3.5f, 1e-3f);
  // Deactivating the object takes its collider out of the queries at once, with no sync in
  // between.
  box->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
}

TEST(PhysicsQueries, MeshCollidersHitTheirTriangles) {
  auto go = GameObject::Create("Floor");
  auto mesh = go->AddComponent<MeshCollider>();
  mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(1, 3, 1), Vector3::down(), hit));
  EXPECT_NEAR(hit.distance(), 3.0f, 1e-4f);
  // The ray lands at (1, 0, 1), on the diagonal the two triangles share, so either index is a
  // right answer.
  EXPECT_GE(hit.triangleIndex(), 0);
  EXPECT_NEAR(std::fabs(hit.normal().y), 1.0f, 1e-4f);
  // Indices 1 and 2 point past the single vertex, which is a range error. Two indices do not make
  // a triangle, which is an argument error.
  EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 1, 2}), std::out_of_range);
  EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 0}), std::invalid_argument);
  auto hull = GameObject::Create("Hull")->AddComponent<MeshCollider>();
  hull->transform()->set_position(Vector3(0, 0, 10));
  hull->set_convex(true);
  // With convex set, the eight corners are enough and the triangle list may be empty.
  hull->SetMesh({{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, {});
  Physics::SyncTransforms();
  // The height of 0.5 keeps the ray above the floor mesh. The hull's near side is at 10 - 1 = 9.
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 0), Vector3::forward(), hit, 20.0f));
  EXPECT_EQ(hit.collider(), hull.get());
  EXPECT_NEAR(hit.distance(), 9.0f, 0.01f);
}

TEST(PhysicsQueries, HitsOnASharedMeshCarryTriangleAndTextureCoordinate) {
  auto mesh = Object::New<Mesh>();
  mesh->set_vertices({{0, 0, 0}, {0, 0, 4}, {4, 0, 0}});
  mesh->set_uv({{0, 0}, {0, 1}, {1, 0}});
  mesh->set_triangles({0, 1, 2});
  auto go = GameObject::Create("Ground");
  // The object is placed before the collider is added, so the collider starts at the right pose
  // and needs no sync.
  go->transform()->set_position(Vector3(10, 0, 0));
  auto collider = go->AddComponent<MeshCollider>();
  collider->set_sharedMesh(mesh);
  RaycastHit hit;
  // In the mesh's own space the ray lands at (1, 0, 1). On legs of length 4 the second and third
  // vertices weigh 1/4 each and the first 1/2, so the texture coordinate is 1/4 of (0, 1) plus 1/4
  // of (1, 0).
  ASSERT_TRUE(Physics::Raycast(Vector3(11, 2, 1), Vector3::down(), hit));
  EXPECT_EQ(hit.triangleIndex(), 0);
  EXPECT_NEAR(hit.textureCoord().x, 0.25f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord().y, 0.25f, 1e-4f);
  EXPECT_NEAR(hit.barycentricCoordinate().x, 0.5f, 1e-4f);
}
