#include "event/player/EventScriptPlayer.h"

#include "presentation/events/EffectSpawner.h"
#include "presentation/events/EventFlowService.h"
#include "presentation/events/ItemGrantCommands.h"
#include "presentation/events/ServiceQueries.h"
#include "presentation/events/SpecialModeService.h"

#include "engine/core/MonoBehaviour.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PlayerInitialisationTest, EnsureInitializedBindsTheServicesAndSetsTheFlag) {
  auto player = EventScriptPlayer::Instance();
  EXPECT_FALSE(player->IsInitialized());
  EXPECT_EQ(player->Context(), nullptr);
  player->EnsureInitialized();
  EXPECT_TRUE(player->IsInitialized());
  EXPECT_NE(player->Context(), nullptr);
  player->EnsureInitialized();
  EXPECT_TRUE(player->IsInitialized());
}

class SceneValueService : public engine::MonoBehaviour, public IEventValueService {};

TEST(PlayerInitialisationTest, ThePlayersOwnServicesJoinWhatTheSceneBoundBefore) {
  auto player = EventScriptPlayer::Instance();
  auto value = engine::GameObject::Create("Values")->AddComponent<SceneValueService>();
  player->BindContext(EventHandlerSet().WithValueService(value));
  player->EnsureInitialized();
  const EventHandlerSet* set = player->Context();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->ValueService.get(), static_cast<IEventValueService*>(value.get()));
  EXPECT_NE(dynamic_cast<EventFlowService*>(set->FlowService.get()), nullptr);
  EXPECT_NE(dynamic_cast<EffectSpawner*>(set->EffectService.get()), nullptr);
  EXPECT_NE(dynamic_cast<ItemGrantCommands*>(set->Service579.get()), nullptr);
  EXPECT_NE(dynamic_cast<ServiceQueries*>(set->Service583.get()), nullptr);
  EXPECT_NE(dynamic_cast<SpecialModeService*>(set->Service584.get()), nullptr);

  // A copy of the set shares the player's services.
  const auto flow = set->FlowService;
  EventHandlerSet copy = *set;
  copy.WithValueService({});
  player->BindContext(copy);
  EXPECT_EQ(player->Context()->FlowService, flow);
  EXPECT_FALSE(player->Context()->ValueService);
}

}  // namespace
}  // namespace orvane
