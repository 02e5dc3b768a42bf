/*
 * Checks what the player sets up when it is first initialised: the services it binds into its
 * context, the ones a scene bound earlier and keeps, and the named game values scripts can read
 * and write. BindContext has to come before EnsureInitialized for a scene's service to take the
 * place of the player's own. The value bindings reach through to the static GameState and the
 * current item service, so the test that uses them puts both back before it ends.
 */
#include "event/player/EventScriptPlayer.h"
#include "event/EventScriptContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"
#include <limits>
#include "event/player/flow/FlowRequestService.h"
#include "presentation/events/EventRumbleService.h"
#include "presentation/events/EventValueService.h"
#include "presentation/events/LocalizedText.h"
#include "presentation/events/SoundVolumeManager.h"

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
  // A second call is allowed and leaves the player initialised.
  player->EnsureInitialized();
  EXPECT_TRUE(player->IsInitialized());
}

// A component that is also a value service but of a type the player does not make itself, so it
// cannot be mistaken for the player's own.
class SceneValueService : public engine::MonoBehaviour, public IEventValueService {};

TEST(PlayerInitialisationTest, ThePlayersOwnServicesJoinWhatTheSceneBoundBefore) {
  auto player = EventScriptPlayer::Instance();
  auto value = engine::GameObject::Create("Values")->AddComponent<SceneValueService>();
  // Only the value slot is bound here. The player must leave it alone and fill the other slots,
  // which the casts below check by concrete type.
  player->BindContext(EventHandlerSet().WithValueService(value));
  player->EnsureInitialized();
  const EventHandlerSet* set = player->Context();
  ASSERT_NE(set, nullptr);
  // The interface is a second base, so its address can differ from the component's; the cast turns
  // the component pointer into the interface pointer the slot holds.
  EXPECT_EQ(set->ValueService.get(), static_cast<IEventValueService*>(value.get()));
  EXPECT_NE(dynamic_cast<EventFlowService*>(set->FlowService.get()), nullptr);
  EXPECT_NE(dynamic_cast<EffectSpawner*>(set->EffectService.get()), nullptr);
  EXPECT_NE(dynamic_cast<ItemGrantCommands*>(set->Service579.get()), nullptr);
  EXPECT_NE(dynamic_cast<ServiceQueries*>(set->Service583.get()), nullptr);
  EXPECT_NE(dynamic_cast<SpecialModeService*>(set->Service584.get()), nullptr);

  // A copy of the set shares the player's services.
  const auto flow = set->FlowService;
  // Copying the set copies references and not services, so the flow service is the same object
  // after the copy is bound. The emptied value slot stays empty, as binding on an initialised
  // player does not fill it again.
  EventHandlerSet copy = *set;
  copy.WithValueService({});
  player->BindContext(copy);
  EXPECT_EQ(player->Context()->FlowService, flow);
  EXPECT_FALSE(player->Context()->ValueService);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(PlayerInitialisationTest, EveryExtendedSlotIsFilledAndTheBacklogSharesTheTextResolver) {
  auto player = EventScriptPlayer::Instance();
  player->EnsureInitialized();
  const auto& context = player->ScriptContext();
  ASSERT_TRUE(context);
  EXPECT_TRUE(context->Service585 && context->Service573 && context->Service575 && context->EffectService &&
              context->Service579 && context->Service583 && context->Service577 && context->Service584 &&
              context->Service576);
  EXPECT_NE(dynamic_cast<FlowRequestService*>(context->Service573.get()), nullptr);
  EXPECT_NE(dynamic_cast<EventRumbleService*>(context->Service585.get()), nullptr);
  EXPECT_NE(dynamic_cast<SoundVolumeManager*>(context->SoundService.get()), nullptr);
  EXPECT_NE(dynamic_cast<EventValueService*>(context->ValueService.get()), nullptr);
  ASSERT_TRUE(context->Variables) << "the game state's text tables";
  // Context, backlog and player must hold one and the same resolver, so identity is compared and
  // not just presence.
  EXPECT_EQ(context->TextResolver, player->TextResolver());
  EXPECT_EQ(player->GetBacklog().Resolver, player->TextResolver());
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The game values scripts name read and write the game state and the scene's wallet once the
// player has bound its context.
TEST(PlayerInitialisationTest, TheNamedGameValuesAreBoundToTheGameAndTheWallet) {
  auto player = EventScriptPlayer::Instance();
  player->EnsureInitialized();
  const ScriptValueBindings& values = player->ScriptContext()->Bindings();
  // DayNumber is static and outlives the test, so the value found is kept and written back further
  // down.
  const std::int32_t day = GameState::DayNumber;
  auto items = std::make_shared<ItemService>();
  items->Wallet().Add(30);
  GlobalGameState::SetItems(items);

  // Starts at -1, so the 30 read below can only have come from the wallet.
  std::int32_t value = -1;
  EXPECT_TRUE(values.TryGet(ScriptValueKey::Money, value, -1));
  EXPECT_EQ(value, 30);
  EXPECT_TRUE(values.TrySet(ScriptValueKey::Money, 120));
  EXPECT_EQ(items->Wallet().Balance(), 120);
  // The lowest 32-bit value is the hardest case for a wallet that adds a difference: from a
  // balance of 120 the result still has to stop at 0.
  EXPECT_TRUE(values.TrySet(ScriptValueKey::Money, std::numeric_limits<std::int32_t>::min()));
  EXPECT_EQ(items->Wallet().Balance(), 0) << "a wallet never goes below nothing";

  EXPECT_TRUE(values.TrySet(ScriptValueKey::DayNumber, day + 2));
  EXPECT_EQ(GameState::DayNumber, day + 2);
  // ProgressStage has no value of its own here: once the day is set to day + 2 it reads day + 2 as
  // well.
  EXPECT_TRUE(values.TryGet(ScriptValueKey::ProgressStage, value, -1));
  EXPECT_EQ(value, day + 2);
  GameState::DayNumber = day;
  for (const ScriptValueKey readOnly : {ScriptValueKey::MilestoneLevel, ScriptValueKey::PlayTime,
                                        ScriptValueKey::ProgressStage}) {
    EXPECT_TRUE(values.TryGet(readOnly, value, -1));
    // A refused write is reported by false, while reading the same key still works.
    EXPECT_FALSE(values.TrySet(readOnly, 3));
  }
  // Taking the service away also undoes the SetItems above. Money then still answers true, but
  // with 0 and not with the 120 or the -1 used before.
  GlobalGameState::SetItems({});
  EXPECT_TRUE(values.TryGet(ScriptValueKey::Money, value, -1));
  EXPECT_EQ(value, 0) << "no item service: no money";
}

}  // namespace
}  // namespace orvane
