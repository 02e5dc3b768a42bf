/*
 * Checks navigation mesh building, queries, agents and carving obstacles on a simple floor, with
 * or without a wall across it. NavMesh is used through static calls and keeps one current mesh, so
 * a test builds the mesh it needs before it queries or adds agents. Agents and obstacles then
 * change over player steps: a destination set now gives a path on the next step, and an obstacle
 * cuts the mesh after it has stood still for a while. The last test collects its sources from the
 * colliders in the scene instead.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ai/NavMesh.h"
#include "engine/ai/NavMeshAgent.h"
#include "engine/ai/NavMeshObstacle.h"
#include "engine/ai/NavMeshSceneSources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
// A 20 x 20 m floor whose top is at y = 0, and optionally a wall across it from z = -6 to 6 at x = 0.
bool BuildField(bool wall) {
  // Box takes a center and a full size: center y -0.5 with height 1 puts the top at 0.
  std::vector<NavMeshBuildSource> sources{NavMeshBuildSource::Box(Vector3(0, -0.5f, 0), Vector3(20, 1, 20))};
  if (wall) sources.push_back(NavMeshBuildSource::Box(Vector3(0, 1, 0), Vector3(1, 2, 12)));
  return NavMesh::Build(sources);
}

Ref<NavMeshAgent> MakeAgent(const Vector3& at) {
  auto go = GameObject::Create("Agent");
  // The position is set before the agent is added, since the agent looks for the mesh at its place
  // when it is added and does not wait for a step.
  go->transform()->set_position(at);
  return go->AddComponent<NavMeshAgent>();
}
}  // namespace

TEST(Navigation, SamplePositionFindsTheFloorWithinReach) {
  ASSERT_TRUE(BuildField(false));
  NavMeshHit hit;
  // The point floats 1 m above the floor, within the reach of 2, so the hit lies straight below it
  // at a distance of about 1.
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(3, 1, 2), hit, 2.0f, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.x, 3, 0.05f);
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  EXPECT_NEAR(hit.position.z, 2, 0.05f);
  EXPECT_NEAR(hit.distance, 1, 0.2f);
  // Out of reach in two ways: 5 m above the floor, and 30 m beyond its edge at x = 10.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3, 5, 2), hit, 2.0f, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(40, 0, 0), hit, 2.0f, NavMesh::AllAreas));
}

TEST(Navigation, CalculatePathGoesRoundTheWall) {
  ASSERT_TRUE(BuildField(true));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  // Start, end and at least one bend between them.
  ASSERT_GE(path.corners().size(), 3u);
  float maxZ = 0;
  for (auto& c : path.corners()) maxZ = std::max(maxZ, std::abs(c.z));
  // The wall ends at z = 6 on either side, so a path that gets past it must go further out than
  // that.
  EXPECT_GT(maxZ, 6.0f);
  EXPECT_NEAR(path.corners().back().x, 5, 0.05f);
  // Straight line: blocked by the wall, free along one side.
  NavMeshHit hit;
  // Raycast returns true when something blocks the line, not when the way is free. The hit lies on
  // the near side of the wall, hence a negative x.
  EXPECT_TRUE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
  EXPECT_LT(hit.position.x, 0.0f);
  EXPECT_FALSE(NavMesh::Raycast(Vector3(-5, 0, -8), Vector3(5, 0, -8), hit, NavMesh::AllAreas));
  // Off the mesh there is no path.
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(50, 0, 0), NavMesh::AllAreas, path));
}

TEST(Navigation, AnAgentReachesItsDestinationRoundAnObstacle) {
  ASSERT_TRUE(BuildField(true));
  auto agent = MakeAgent(Vector3(-5, 0, 0));
  ASSERT_TRUE(agent->isOnNavMesh());
  agent->set_stoppingDistance(0.2f);
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
  // SetDestination accepts the target but leaves the path to the next step; until then the
  // remaining distance is infinite and must not be read as arrival.
  EXPECT_TRUE(agent->pathPending());
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));
  Player::Step();
  EXPECT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  const float first = agent->remainingDistance();
  EXPECT_GT(first, 10.0f);  // longer than the straight line: round the wall
  float last = first, maxZ = 0;
  // Combined with &= in the loop, so one step that grows too much keeps it false to the end.
  bool decreasing = true;
  // Steps the player until the lambda returns true, for at most 1200 frames, so an agent that gets
  // stuck fails the test and does not hang it.
  const bool arrived = Player::RunUntil(
      [&] {
        const float d = agent->remainingDistance();
        // Replanning each frame may shift a corner by a few centimetres; the distance never grows by more.
        decreasing &= d <= last + 0.1f;
        last = d;
        maxZ = std::max(maxZ, std::abs(agent->transform()->position().z));
        return d <= agent->stoppingDistance();
      },
      60 * 20);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(decreasing);
  EXPECT_GT(maxZ, 6.0f);
  const Vector3 p = agent->transform()->position();
  // The tolerance of 0.3 leaves room for the stopping distance of 0.2, at which the agent may halt
  // short of the target.
  EXPECT_NEAR(p.x, 5, 0.3f);
  EXPECT_NEAR(p.z, 0, 0.3f);
  EXPECT_GT(agent->transform()->forward().x, 0.0f);
  // Speed never above the agent's speed.
  EXPECT_LE(agent->velocity().magnitude(), agent->speed() + 1e-3f);
}

TEST(Navigation, AgentWithoutPositionUpdatesMovesOnlyItsSimulatedPosition) {
  ASSERT_TRUE(BuildField(false));
  auto agent = MakeAgent(Vector3(0, 0, 0));
  agent->set_updatePosition(false);
  agent->SetDestination(Vector3(4, 0, 0));
  Player::Step(30);
  // The simulated agent walks on while the object stays at 0, leaving other code to move the
  // object.
  EXPECT_GT(agent->nextPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(agent->transform()->position().x, 0.0f);
  EXPECT_GT(agent->desiredVelocity().x, 0.0f);
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_TRUE(agent->Warp(Vector3(-3, 0, -3)));
  // Warp places the object itself, even with position updates turned off.
  EXPECT_NEAR(agent->transform()->position().x, -3, 0.05f);
}

TEST(Navigation, AnAgentAwayFromTheMeshIsNotPlaced) {
  ASSERT_TRUE(BuildField(false));
  auto agent = MakeAgent(Vector3(0, 10, 0));
  EXPECT_FALSE(agent->isOnNavMesh());
  // An agent that was not placed refuses a destination, though the target itself is on the mesh.
  EXPECT_FALSE(agent->SetDestination(Vector3(1, 0, 0)));
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "not close enough"));
}

TEST(Navigation, ACarvingObstacleCutsTheMeshOnceStationary) {
  ASSERT_TRUE(BuildField(false));
  NavMeshHit hit;
  // Shows the line is free before the rock is there, so a later block must come from the carving.
  ASSERT_FALSE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
  auto go = GameObject::Create("Rock");
  auto obstacle = go->AddComponent<NavMeshObstacle>();
  obstacle->set_radius(1.0f);
  obstacle->set_carving(true);
  Player::Step(10);  // not yet stationary for 0.5 s
  EXPECT_FALSE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
  // 10 + 30 steps of 1/60 s make about 0.67 s, past the half second; the first 10 were only 0.17
  // s.
  Player::Step(30);
  EXPECT_TRUE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
  go->SetActive(false);
  Player::Step();
  // Deactivating the obstacle gives the cut area back within one step, with no waiting time.
  EXPECT_FALSE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
}

TEST(Navigation, ABuildOfTheSameGeometryTakesTheMeshItGaveBefore) {
  ASSERT_TRUE(BuildField(true));
  // A different mesh is built in between, so the reuse below shows that more than the latest mesh
  // is kept.
  ASSERT_TRUE(BuildField(false));
  // The counter is static and may have been raised by builds before this test, so the check is on
  // the difference.
  const int reused = NavMesh::reusedBuildCount();
  ASSERT_TRUE(BuildField(true));
  EXPECT_EQ(NavMesh::reusedBuildCount(), reused + 1);
  // The mesh taken again is the walled one, and it answers as when it was built.
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_GE(path.corners().size(), 3u);
  // Other geometry gets its own mesh, not the one kept.
  std::vector<NavMeshBuildSource> moved{NavMeshBuildSource::Box(Vector3(1, -0.5f, 0), Vector3(20, 1, 20))};
  ASSERT_TRUE(NavMesh::Build(moved));
  // The moved floor spans x from -9 to 11, so 10.2 lies over it but beyond the first floor's edge
  // at 10.
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(10.2f, 0, 0), hit, 0.3f, NavMesh::AllAreas));
}

TEST(Navigation, SourcesWithoutAWalkableSurfaceFail) {
  EXPECT_FALSE(NavMesh::Build({}));
  // A failed build leaves no mesh behind, not even the one from a build before it.
  EXPECT_FALSE(NavMesh::HasMesh());
  // The top of this post is 0.1 m square, too small to give a surface to walk on.
  NavMeshBuildSource wall = NavMeshBuildSource::Box(Vector3(0, 0, 0), Vector3(0.1f, 5, 0.1f));
  EXPECT_FALSE(NavMesh::Build({wall}));
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 1, NavMesh::AllAreas));
}

TEST(Navigation, TheSceneBuildUsesStaticCollidersOnly) {
  auto floor = GameObject::Create("Floor");
  floor->transform()->set_position(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->set_size(Vector3(20, 1, 20));
  auto wall = GameObject::Create("Wall");
  wall->transform()->set_position(Vector3(0, 1, 0));
  wall->AddComponent<BoxCollider>()->set_size(Vector3(1, 2, 12));
  // A falling crate and a trigger volume do not shape the mesh.
  auto crate = GameObject::Create("Crate");
  crate->transform()->set_position(Vector3(-5, 1, -8));
  crate->AddComponent<BoxCollider>()->set_size(Vector3(2, 2, 2));
  crate->AddComponent<Rigidbody>();
  auto zone = GameObject::Create("Zone");
  auto trigger = zone->AddComponent<BoxCollider>();
  trigger->set_size(Vector3(4, 2, 4));
  trigger->set_isTrigger(true);
  zone->transform()->set_position(Vector3(5, 1, -8));
  // Of the four colliders the floor and the wall count; the crate is left out for its Rigidbody
  // and the zone for being a trigger.
  EXPECT_EQ(NavMeshSceneSources::Collect().size(), 2u);
  ASSERT_TRUE(NavMesh::BuildFromScene());
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
  // The line at z = -8 passes through the places of both the crate and the zone but beyond the
  // wall's end at -6, so it is free only if neither shaped the mesh.
  EXPECT_FALSE(NavMesh::Raycast(Vector3(-8, 0, -8), Vector3(8, 0, -8), hit, NavMesh::AllAreas));
}
