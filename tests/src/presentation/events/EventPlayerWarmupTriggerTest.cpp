// The warm-up trigger initialises the event-script player at its object's first trigger event and
// then switches its collider and itself off.
#include "presentation/events/EventPlayerWarmupTrigger.h"

#include "event/player/EventScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "rx/ObservableTriggers.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Player;

// The members are initialised in the order they are declared, so the object exists before the
// collider is added to it. The trigger is added last, in the constructor body.
struct WarmupScene {
    engine::Ref<GameObject> object = GameObject::Create("Warmup");
    engine::Ref<engine::BoxCollider> collider = object->AddComponent<engine::BoxCollider>();
    engine::Ref<EventPlayerWarmupTrigger> trigger;

    explicit WarmupScene(bool withReference = true) {
        collider->set_isTrigger(true);
        trigger = object->AddComponent<EventPlayerWarmupTrigger>();
        // The reference has to be set before the step below, as the trigger checks its setup
        // during that first frame.
        if (withReference) trigger->Required = object;
        Player::Step();
    }
    // The scene never adds the observable component itself; the trigger's own setup does. Enter
    // therefore works only after the constructor's step, and only when that setup succeeded.
    void Enter() { object->GetComponent<rx::ObservableTriggerTrigger>()->OnTriggerEnter(nullptr); }
};

TEST(EventPlayerWarmupTriggerTest, AReadyPlayerSwitchesTheTriggerOffAtTheFirstEvent) {
    const auto player = EventScriptPlayer::Instance();
    player->EnsureInitialized();
    WarmupScene scene;
    ASSERT_TRUE(scene.trigger->enabled());
    scene.Enter();
    EXPECT_FALSE(scene.collider->enabled()) << "no frame waited";
    EXPECT_FALSE(scene.trigger->enabled());
}

TEST(EventPlayerWarmupTriggerTest, AnUninitialisedPlayerIsInitialisedFirst) {
    WarmupScene scene;
    const auto player = EventScriptPlayer::Instance();
    // Neither building the scene nor fetching the instance initialises the player, so the change
    // below is caused by Enter.
    ASSERT_FALSE(player->IsInitialized());
    scene.Enter();
    EXPECT_TRUE(player->IsInitialized());
    // Here the switch-off is checked a frame later, unlike with a player that is ready beforehand.
    Player::Step();
    EXPECT_FALSE(scene.collider->enabled());
    EXPECT_FALSE(scene.trigger->enabled());
}

// Without the reference, the trigger disables itself and leaves the collider on. The second object
// has the reference but no collider. The warning count is cumulative, so one new warning takes it
// from 1 to 2.
TEST(EventPlayerWarmupTriggerTest, AMissingReferenceOrColliderWarnsAndDisables) {
    WarmupScene scene(false);
    EXPECT_FALSE(scene.trigger->enabled());
    EXPECT_TRUE(scene.collider->enabled());
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 1u);

    auto bare = GameObject::Create("Bare");
    auto trigger = bare->AddComponent<EventPlayerWarmupTrigger>();
    trigger->Required = bare;
    Player::Step();
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 2u);
}

}  // namespace
}  // namespace orvane
