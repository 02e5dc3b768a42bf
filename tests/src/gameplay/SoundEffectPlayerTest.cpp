#include "gameplay/SoundEffectPlayer.h"

#include "presentation/assets/AssetKeys.h"

#include "engine/Engine.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using orvane::SoundEffectPlayer;
using sound::SoundManager;

Ref<sound::SoundEvent> Event(const std::string& name) {
    auto ev = Object::New<sound::SoundEvent>();
    ev->set_name(name);
    sound::SoundContainer container;
    container.length = 100.0f;
    ev->soundContainers = {container};
    return ev;
}

std::vector<std::string> Calls(const std::string& operation) {
    std::vector<std::string> names;
    for (const auto& call : SoundManager::Recorded())
        if (call.operation == operation) names.push_back(call.eventName);
    return names;
}

struct SoundEffectPlayerTest : ::testing::Test {
    void SetUp() override {
        GameObject::Create("Audio Root")->AddComponent<SoundManager>();
        SoundManager::ClearRecorded();
        actor = GameObject::Create("Actor");
        player.Owner = actor->transform();
        player.Cache = {a, b};
    }
    Ref<GameObject> actor;
    Ref<sound::SoundEvent> a = Event("hero_step_se");
    Ref<sound::SoundEvent> b = Event("hero_cry_se");
    SoundEffectPlayer player;
};

TEST_F(SoundEffectPlayerTest, OneSoundPerFrameAndTheNextStopsThePrevious) {
    EXPECT_TRUE(player.PlayKeyedWithSuffix("hero", "step", -1, 1.0f));
    EXPECT_FALSE(player.PlayByName("hero_cry_se", -1, 1.0f)) << "a second play in the same frame";
    EXPECT_EQ(player.Current, a);
    Player::Step();
    EXPECT_TRUE(player.PlayByName("hero_cry_se", 50, 1.0f));
    EXPECT_EQ(Calls("Play"), (std::vector<std::string>{"hero_step_se", "hero_cry_se"}));
    EXPECT_EQ(Calls("Stop"), (std::vector<std::string>{"hero_step_se"}));
    EXPECT_EQ(SoundManager::Recorded().back().parameters.size(), 1u) << "only the volume";
}

TEST_F(SoundEffectPlayerTest, UnknownEmptyNamesAndAGoneActorPlayNothing) {
    EXPECT_FALSE(player.PlayByName("", -1, 1.0f));
    EXPECT_FALSE(player.PlayByName("hero_none_se", -1, 1.0f)) << "no asset manager holds it";
    Object::DestroyImmediate(actor.get());
    EXPECT_FALSE(player.PlayByName("hero_step_se", -1, 1.0f));
    EXPECT_TRUE(Calls("Play").empty());
    player.Release();
    EXPECT_TRUE(player.Cache.empty());
}

}  // namespace
