/*
 * Checks that a projector's launch is only queued by the call and is completed by the next player
 * step, which sets the state and reports success or failure to the callback. Receivers and a
 * material are set before the launch.
 */
#include <gtest/gtest.h>

#include "decal/DecalProjector.h"
#include "engine/Engine.h"

using namespace engine;
using decal::DecalProjector;

TEST(DecalProjector, LaunchCompletesOnTheNextFrameStep) {
  auto ground = GameObject::Create("Ground");
  auto go = GameObject::Create("Decal");
  auto p = go->AddComponent<DecalProjector>();
  p->receiverObjects.push_back(ground);
  p->decalMaterial = Object::New<Material>();
  p->width = p->height = 2.5f;
  std::vector<bool> results;
  p->Launch([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(p->state(), DecalProjector::State::Launched);
  EXPECT_TRUE(results.empty());
  Player::Step();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(p->state(), DecalProjector::State::Succeeded);
  EXPECT_EQ(p->projectedReceivers(), 1);

  // A second launch warns and still projects.
  Debug::ClearCaptured();
  p->Launch();
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "already been launched"));
  Player::Step();
  EXPECT_EQ(p->launchCount(), 2);
  // The second launch was given no callback, and the first one's must not be called again.
  EXPECT_EQ(results.size(), 1u);
}

TEST(DecalProjector, WithoutReceiversTheLaunchFails) {
  auto go = GameObject::Create("Decal");
  auto p = go->AddComponent<DecalProjector>();
  p->decalMaterial = Object::New<Material>();
  // Starts as true, so a false afterwards can only have come from the callback.
  bool result = true;
  p->Launch([&](bool ok) { result = ok; });
  Player::Step();
  EXPECT_FALSE(result);
  EXPECT_EQ(p->state(), DecalProjector::State::Failed);
  // A projector destroyed before its launch completes is skipped.
  auto other = GameObject::Create("Other")->AddComponent<DecalProjector>();
  other->Launch([&](bool) { ADD_FAILURE() << "called for a destroyed projector"; });
  Object::DestroyImmediate(other->gameObjectPtr());
  Player::Step();
  // The skipped launch must also leave the queue, not stay counted as pending.
  EXPECT_EQ(DecalProjector::pendingLaunches(), 0);
}
