#include "boot/scenes/SceneDirector.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(ItemServiceTest, FollowsSceneSwitchesUntilTheFinalScene) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
    auto items = GlobalGameState::Items();
    auto director = SceneDirector::Instance();
    ASSERT_TRUE(items->IsSubscribed());
    director->SwitchStarted.Invoke("Title", "Field");
    EXPECT_TRUE(items->IsSubscribed());
    director->SwitchStarted.Invoke("Field", std::string(ItemService::FinalSceneName));
    EXPECT_FALSE(items->IsSubscribed());
    EXPECT_TRUE(director->SwitchStarted.empty());
}

TEST(ItemServiceTest, SurvivesTheLossOfTheSceneDirector) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
    auto items = GlobalGameState::Items();
    engine::Object::DestroyImmediate(SceneDirector::Instance()->gameObject());
    EXPECT_FALSE(SceneDirector::HasInstance());
    items->Unsubscribe();
    EXPECT_FALSE(items->IsSubscribed());
    EXPECT_EQ(items->Wallet().Balance(), 0);
}

}  // namespace
}  // namespace orvane
