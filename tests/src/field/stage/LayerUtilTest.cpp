/*
 * Checks that LayerUtil moves a body to the event layer while an event script runs and to the
 * normal layer afterwards. The follower sits on an object of its own, waits for the boot flag and
 * only then reacts to the player's started and finished events. Boot flag, script player and event
 * lists are shared by the whole process, so the tests put back what they change.
 */
#include "boot/BootComponent.h"
#include "gameplay/GameLayers.h"
#include "event/player/EventScriptPlayer.h"
#include "field/stage/LayerUtil.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace layer_util_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// A body object whose layer a LayerUtil on another object follows.
struct LayerScene : ::testing::Test {
    Ref<GameObject> body = GameObject::Create("Body");

    // The flag is static: cleared on both sides of a test, it lets neither an earlier test start
    // this one booted nor this one affect the next.
    void SetUp() override { BootComponent::SetBooted(false); }
    void TearDown() override { BootComponent::SetBooted(false); }

    Ref<LayerUtil> Follower() {
        auto util = GameObject::Create("Layers")->AddComponent<LayerUtil>();
        // Set after the component is added but before the first step, which is when the follower
        // starts its work.
        util->Target = body->transform();
        return util;
    }
};

TEST_F(LayerScene, AfterTheBootTheBodyTakesTheEventLayerForEachEventAndTheBodyLayerAfterIt) {
    auto util = Follower();
    body->set_layer(0);
    Player::Step(2);
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_EQ(body->layer(), 0) << "nothing before the boot has finished";

    BootComponent::SetBooted(true);
    // The follower needs a frame after the boot to notice it and subscribe; an event raised before
    // that would pass it by.
    Player::Step();
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_EQ(body->layer(), LayerUtil::EventLayerIndex());
    EXPECT_EQ(engine::LayerMask::LayerToName(body->layer()), LayerUtil::EventLayerName);
    EventScriptPlayer::EventFinished().Invoke();
    EXPECT_EQ(body->layer(), LayerUtil::NormalLayerIndex());

    const size_t handlers = EventScriptPlayer::EventStarted().size();
    engine::Object::Destroy(util->gameObject().get());
    // Destruction takes effect with the frame, and only then are the two handlers gone.
    Player::Step();
    EXPECT_EQ(EventScriptPlayer::EventStarted().size(), handlers - 1);
    EXPECT_EQ(EventScriptPlayer::EventFinished().size(), handlers - 1);
}

TEST_F(LayerScene, StartedWhileAScriptPlaysTheBodyGoesToTheEventLayerAtOnce) {
    BootComponent::SetBooted(true);
    // Set before the follower exists and with no started event raised, so the layer can only come
    // from asking the player at the start.
    EventScriptPlayer::Instance()->SetPlaying(true);
    Follower();
    Player::Step();
    EXPECT_EQ(body->layer(), LayerUtil::EventLayerIndex());
    EventScriptPlayer::Instance()->SetPlaying(false);
}

TEST(LayerUtilTest, TheStaticFormsUseTheBodyAndWalkLayersApartFromTheSpecialMoveLayer) {
    auto body = GameObject::Create("Body");
    LayerUtil::SetSecondNamedLayer(body);
    EXPECT_EQ(body->layer(), engine::LayerMask::NameToLayer(LayerUtil::PassThroughLayerName));
    LayerUtil::SetNamedLayer(body);
    EXPECT_EQ(body->layer(), engine::LayerMask::NameToLayer(LayerUtil::BodyLayerName));
    const int layers[] = {LayerUtil::NormalLayerIndex(), LayerUtil::WalkLayerIndex(), LayerUtil::EventLayerIndex(),
                          GameLayers::SpecialMove(), GameLayers::Hitbox(), GameLayers::Ground()};
    // Starting j at i + 1 compares each pair once and no layer with itself: 15 pairs for the six
    // layers.
    for (size_t i = 0; i < std::size(layers); ++i)
        for (size_t j = i + 1; j < std::size(layers); ++j) EXPECT_NE(layers[i], layers[j]) << i << " " << j;
    EXPECT_EQ(engine::LayerMask::LayerToName(LayerUtil::NormalLayerIndex()), LayerUtil::BodyLayerName);
}

}  // namespace layer_util_test
}  // namespace orvane
