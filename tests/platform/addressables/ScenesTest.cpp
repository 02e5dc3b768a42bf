/*
 * Loads scenes by address, unloads them and follows what SceneManager reports at each stage. An
 * additive load joins the open scenes without becoming the active one, and an unload also uses up
 * the handle of the load. A load without activation finishes first and gets its scene only through
 * ActivateAsync. Scenes stay open from one stage to the next, so the order of the steps matters
 * for the counts and lookups.
 */
#include "Fixture.h"

using namespace addressables;
using namespace addrtest;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

TEST_F(Content, ScenesLoadAndUnloadByAddress) {
  WriteStandard();
  auto town = Addressables::LoadSceneAsync("Town");
  engine::Player::Step();
  ASSERT_TRUE(town.IsDone());
  ASSERT_EQ(town.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(town.Result().Scene().name(), "Town");
  EXPECT_EQ(SceneManager::GetActiveScene(), town.Result().Scene());
  EXPECT_TRUE(GameObject::Find("Mayor"));

  auto hud = Addressables::LoadSceneAsync("Hud", LoadSceneMode::Additive);
  hud.WaitForCompletion();
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene(), town.Result().Scene());

  auto unload = Addressables::UnloadSceneAsync(hud);
  engine::Player::RunUntil([&] { return unload.IsDone(); }, 10);
  EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_FALSE(GameObject::Find("HudRoot"));
  EXPECT_FALSE(hud.IsValid());  // released with the unload

  // Loaded without activation: filled once ActivateAsync's operation completes.
  auto later = Addressables::LoadSceneAsync(kGuidSword, LoadSceneMode::Additive, false);  // a prefab: not a scene
  later.WaitForCompletion();
  EXPECT_EQ(later.Status(), AsyncOperationStatus::Failed);
  auto deferred = Addressables::LoadSceneAsync("Hud", LoadSceneMode::Additive, false);
  engine::Player::Step(2);
  ASSERT_TRUE(deferred.IsDone());
  SceneInstance inst = deferred.Result();
  // The handle is done and has succeeded in loading, but no scene exists yet.
  EXPECT_FALSE(inst.Scene().IsValid());
  auto activation = inst.ActivateAsync();
  engine::Player::RunUntil([&] { return activation->isDone(); }, 10);
  // The copy taken before activation now reports the scene, so it need not be fetched from the
  // handle again.
  EXPECT_EQ(inst.Scene().name(), "Hud");
  EXPECT_TRUE(GameObject::Find("HudRoot"));

  // The engine's load by name finds a scene's file through the catalog.
  Write("elsewhere/Cave.json", R"({"objects": [{"name": "Bat"}]})");
  // Address and scene name differ on purpose of the lookup below: SceneManager is asked for
  // "Cave", which only sceneName matches.
  Write("more.json", R"({"entries": [{"address": "Maps/Cave", "sceneName": "Cave", "type": "Scene", "file": "elsewhere/Cave.json"}]})");
  Addressables::LoadContentCatalogAsync("more.json").WaitForCompletion();
  SceneManager::LoadScene("Cave");
  EXPECT_TRUE(GameObject::Find("Bat"));
  Addressables::Release(town);
}
