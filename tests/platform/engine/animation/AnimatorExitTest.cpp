#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace {

// A prefab kept in a function-static lives until static destruction at exit; destroying its
// animator then must not reach the engine's animator list after that list is gone.
std::shared_ptr<engine::GameObject>& HeldPrefab() {
  static std::shared_ptr<engine::GameObject> prefab;
  return prefab;
}

TEST(AnimatorExit, AnAnimatorHeldUntilExitIsDestroyedCleanly) {
  HeldPrefab() = engine::GameObject::CreateAsset("HeldUntilExit");
  HeldPrefab()->AddComponent<engine::Animator>();
  auto scene = engine::GameObject::Create("InScene");
  scene->AddComponent<engine::Animator>();
  engine::Player::Step();
  EXPECT_TRUE(HeldPrefab()->GetComponent<engine::Animator>());
}

}  // namespace
