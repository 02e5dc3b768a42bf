/*
 * Writes a small catalog and its asset files to a temporary folder, points the application's data
 * path at it, and loads animation assets by address. One test covers controllers, including an
 * override that names its base by address; the other covers plain clips. Each also loads one
 * malformed file and expects the handle to end as Failed. The files must exist and the data path
 * must be set before the first load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"

using namespace engine;
namespace fs = std::filesystem;

// Controllers and their overrides load by address from the catalog.
TEST(AnimatorAssets, ControllersLoadByAddressWithOverridesOfOthers) {
  // The process id keeps runs that happen at the same time apart, and remove_all clears what an
  // earlier run with the same id may have left.
  const fs::path root = fs::temp_directory_path() / ("orvane-anim-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "animators");
  Application::SetDataPath(root);
  std::ofstream(root / "catalog.json") << R"({"entries": [
    {"address": "Animators/Hero", "type": "RuntimeAnimatorController", "file": "animators/Hero.json"},
    {"address": "Animators/HeroSword", "type": "RuntimeAnimatorController", "file": "animators/HeroSword.json"},
    {"address": "Animators/Broken", "type": "RuntimeAnimatorController", "file": "animators/Broken.json"}]})";
  std::ofstream(root / "animators/Hero.json")
      << R"({"name": "Hero", "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": {"name": "Idle", "length": 2}}]}]})";
  // The override names its base by catalog address, so loading HeroSword also has to load Hero.
  // Its replacement clip gives only a length.
  std::ofstream(root / "animators/HeroSword.json")
      << R"({"name": "HeroSword", "override": "Animators/Hero", "clips": [{"original": "Idle", "clip": {"length": 3}}]})";
  // An empty layer list is well-formed JSON but not a valid controller, so the failure comes from
  // the loader's own checks.
  std::ofstream(root / "animators/Broken.json") << R"({"name": "Broken", "layers": []})";

  auto handle = addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/HeroSword");
  handle.WaitForCompletion();
  ASSERT_EQ(handle.Status(), addressables::AsyncOperationStatus::Succeeded);
  // The handle is typed to the base class; the cast proves that the "override" key selected the
  // override controller.
  auto* over = dynamic_cast<AnimatorOverrideController*>(handle.Result().get());
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->runtimeAnimatorController()->name(), "Hero");
  auto animator = GameObject::Create("A")->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(handle.Result());
  // Idle is the only state and so the current one. Its length is 3 from the override, not the 2
  // that Hero gives it.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length(), 3.0f);

  auto broken = addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Broken");
  broken.WaitForCompletion();
  EXPECT_EQ(broken.Status(), addressables::AsyncOperationStatus::Failed);
  fs::remove_all(root);
}

// A clip entry loads as an AnimationClip; a clip file that breaks its form fails the load.
TEST(AnimatorAssets, ClipsLoadByAddressAndABadOneFails) {
  const fs::path root = fs::temp_directory_path() / ("orvane-clip-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "clips");
  Application::SetDataPath(root);
  std::ofstream(root / "catalog.json") << R"({"entries": [
    {"address": "Animation/Bow", "type": "AnimationClip", "file": "clips/Bow.json"},
    {"address": "Animation/Zero", "type": "AnimationClip", "file": "clips/Zero.json"}]})";
  std::ofstream(root / "clips/Bow.json") << R"({"length": 1.5, "loop": true})";
  // A clip must have a length above zero; 0 fails the whole load instead of falling back to a
  // default.
  std::ofstream(root / "clips/Zero.json") << R"({"length": 0})";

  auto bow = addressables::Addressables::LoadAssetAsync<AnimationClip>("Animation/Bow");
  bow.WaitForCompletion();
  ASSERT_EQ(bow.Status(), addressables::AsyncOperationStatus::Succeeded);
  // The file has no name field, so the loader has to supply the clip's name itself.
  EXPECT_EQ(bow.Result()->name(), "Bow");
  EXPECT_FLOAT_EQ(bow.Result()->length(), 1.5f);
  EXPECT_TRUE(bow.Result()->isLooping());

  auto zero = addressables::Addressables::LoadAssetAsync<AnimationClip>("Animation/Zero");
  zero.WaitForCompletion();
  EXPECT_EQ(zero.Status(), addressables::AsyncOperationStatus::Failed);
  fs::remove_all(root);
}
