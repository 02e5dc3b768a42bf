// The player's own actor service: made with the player, kept when a scene bound another first, and
// attached to the scene's object directory at each scene set-up.
#include "event/player/EventScriptPlayer.h"
#include "event/EventScriptContext.h"
#include "event/steps/EventActorService.h"
#include "field/objects/SceneObjectDirectory.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

#include <gtest/gtest.h>

namespace orvane {
namespace player_actor_service_test {

class SceneActors : public engine::MonoBehaviour, public IEventActorService {};

TEST(PlayerActorServiceTest, ThePlayersActorServiceFollowsTheScenesDirectory) {
    const auto player = EventScriptPlayer::Instance();
    player->EnsureInitialized();
    auto* service = dynamic_cast<EventActorService*>(player->ScriptContext()->ActorService.get());
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->RegistryHolder);

    const auto directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    player->SetUpSceneServices();
    EXPECT_EQ(service->RegistryHolder, directory);
    ASSERT_TRUE(service->TrackedActors);
}

TEST(PlayerActorServiceTest, AnActorServiceTheSceneBoundFirstStays) {
    const auto player = EventScriptPlayer::Instance();
    const auto actors = engine::GameObject::Create("Actors")->AddComponent<SceneActors>();
    player->BindContext(EventHandlerSet().WithActorService(engine::Ref<IEventActorService>(actors)));
    player->EnsureInitialized();
    EXPECT_EQ(player->ScriptContext()->ActorService.get(), static_cast<IEventActorService*>(actors.get()));
}

}  // namespace player_actor_service_test
}  // namespace orvane
