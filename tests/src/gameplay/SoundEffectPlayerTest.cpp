/*
 * Checks SoundEffectPlayer against a SoundManager that records its calls, so each test reads which
 * events were played or stopped, and how. The player resolves a name through its cache, allows one
 * sound per frame, and stops the previous sound when the next one starts. Tests therefore step the
 * frame between two plays that should both succeed, and leave the step out where the second should
 * be refused. The last test resolves through a loaded sound group instead of a hand-filled cache.
 */
#include "gameplay/SoundEffectPlayer.h"

#include "presentation/assets/AssetKeys.h"
#include "src/presentation/AudioFixture.h"

#include "engine/Engine.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using orvane::SoundEffectPlayer;
using sound::SoundManager;

// The long default length keeps a sound playing for the whole test, so a following play has
// something to stop.
Ref<sound::SoundEvent> Event(const std::string& name, float length = 100.0f) {
    auto ev = Object::New<sound::SoundEvent>();
    ev->set_name(name);
    sound::SoundContainer container;
    container.length = length;
    ev->soundContainers = {container};
    return ev;
}

// Matches the operation name exactly, so "Play" leaves out the "Play2D" calls and "Stop" the
// "Stop2D" ones.
std::vector<std::string> Calls(const std::string& operation) {
    std::vector<std::string> names;
    for (const auto& call : SoundManager::Recorded())
        if (call.operation == operation) names.push_back(call.eventName);
    return names;
}

struct SoundEffectPlayerTest : ::testing::Test {
    void SetUp() override {
        GameObject::Create("Audio Root")->AddComponent<SoundManager>();
        // The recording is static and outlives a test, so it is emptied before the first play.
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
    // The joined key is "hero_step_se", which the cache holds as a, so no asset manager is needed.
    EXPECT_TRUE(player.PlayKeyedWithSuffix("hero", "step", -1, 1.0f));
    EXPECT_FALSE(player.PlayByName("hero_cry_se", -1, 1.0f)) << "a second play in the same frame";
    EXPECT_EQ(player.Current, a);
    Player::Step();
    EXPECT_TRUE(player.PlayByName("hero_cry_se", 50, 1.0f));
    EXPECT_EQ(Calls("Play"), (std::vector<std::string>{"hero_step_se", "hero_cry_se"}));
    // Only the first sound is stopped: the refused play in between never became current and left
    // no call behind.
    EXPECT_EQ(Calls("Stop"), (std::vector<std::string>{"hero_step_se"}));
    EXPECT_EQ(SoundManager::Recorded().back().parameters.size(), 1u) << "only the volume";
}

TEST_F(SoundEffectPlayerTest, UnknownEmptyNamesAndAGoneActorPlayNothing) {
    EXPECT_FALSE(player.PlayByName("", -1, 1.0f));
    EXPECT_FALSE(player.PlayByName("hero_none_se", -1, 1.0f)) << "no asset manager holds it";
    Object::DestroyImmediate(actor.get());
    // The name is in the cache, so the missing owner is the only reason left for this play to
    // fail.
    EXPECT_FALSE(player.PlayByName("hero_step_se", -1, 1.0f));
    EXPECT_TRUE(Calls("Play").empty());
    player.Release();
    EXPECT_TRUE(player.Cache.empty());
}

TEST_F(SoundEffectPlayerTest, ASoundTheKitNoLongerPlaysIsNotStoppedAgain) {
    // The blip lasts 0.05 seconds and has run out after the ten frames stepped below.
    player.Cache = {Event("hero_blip_se", 0.05f), b};
    EXPECT_TRUE(player.PlayByName("hero_blip_se", -1, 1.0f));
    Player::Step(10);
    EXPECT_TRUE(player.PlayByName("hero_cry_se", -1, 1.0f));
    EXPECT_TRUE(Calls("Stop").empty()) << "the blip had ended";
    EXPECT_EQ(player.Current, b);
}

TEST_F(SoundEffectPlayerTest, AFailedPlayAnswersFalseAndLeavesTheCache) {
    SoundManager::SetFailingEvent("hero_step_se");
    EXPECT_FALSE(player.PlayByName("hero_step_se", -1, 1.0f));
    EXPECT_TRUE(Debug::Contains(LogType::Error, "hero_step_se"));
    // The failed event is dropped from the cache while the other entry stays.
    EXPECT_EQ(player.Cache, (std::vector<Ref<sound::SoundEvent>>{b})) << "resolved anew next time";
    // No step lies between the two plays: only a successful play uses up the frame.
    EXPECT_TRUE(player.PlayByName("hero_cry_se", -1, 1.0f)) << "the failure took no frame";
    Player::Step();
    // The first failure removed this event, so it is put back to show that a failed global play
    // removes it too.
    player.Cache.push_back(a);
    EXPECT_FALSE(player.PlayGlobal(a, -1)) << "the same for a global play";
    EXPECT_EQ(player.Cache, (std::vector<Ref<sound::SoundEvent>>{b}));
}

TEST_F(SoundEffectPlayerTest, GlobalPlaysGoThroughTheManagerAndStopWithoutPosition) {
    EXPECT_TRUE(player.PlayGlobalKeyedWithSuffix("hero", "cry", 50));
    EXPECT_TRUE(player.CurrentIsGlobal);
    // A global sound belongs to the manager's transform and not to the actor's.
    EXPECT_EQ(player.CurrentOwner, SoundManager::Instance()->transform());
    EXPECT_FALSE(player.PlayGlobalByName("hero_step_se", -1)) << "one sound per frame";
    const auto& play = SoundManager::Recorded().back();
    EXPECT_EQ(play.operation, "Play2D");
    EXPECT_EQ(play.parameters.size(), 1u) << "the volume";
    Player::Step();
    EXPECT_TRUE(player.PlayGlobalByName("hero_step_se", -1)) << "its own volume plays too";
    EXPECT_EQ(Calls("Play2D"), (std::vector<std::string>{"hero_cry_se", "hero_step_se"}));
    EXPECT_EQ(Calls("Stop2D"), (std::vector<std::string>{"hero_cry_se"}));
    player.StopAndClear(true);
    // The second stop is for hero_step_se, which was still playing when the player was cleared.
    EXPECT_EQ(Calls("Stop2D").size(), 2u);
    EXPECT_TRUE(SoundManager::Recorded().back().flagA) << "with fade";
    EXPECT_FALSE(player.Current);
    EXPECT_TRUE(player.Cache.empty());

    // The step rules out the one-sound-per-frame limit, so the false below can only come from the
    // missing manager.
    Player::Step();
    Object::DestroyImmediate(SoundManager::Instance().get());
    EXPECT_FALSE(player.PlayGlobal(a, -1)) << "no manager";
}

TEST_F(SoundEffectPlayerTest, AKeyedPlayJoinsItsThreeTexts) {
    // The event's name comes from the same join function, so the test does not depend on the
    // format of the joined text.
    auto call = Event(orvane::AssetKeys::Join3WithSuffix("hero", "voice", "call"));
    player.Cache.push_back(call);
    EXPECT_TRUE(player.PlayKeyed("hero", "voice", "call", -1, 1.0f));
    EXPECT_EQ(player.Current, call);
}

TEST(SoundEffectPlayerReloadTest, AReloadedSoundReplacesItsDestroyedEntry) {
    orvane::testing::AudioContent content;
    auto manager = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::CopyOfBundledCatalog());
    ASSERT_TRUE(manager->LoadSoundGroup("battle", "roar"));
    SoundEffectPlayer player(GameObject::Create("Actor")->transform());
    auto stale = Event("battle_roar_se");
    player.Cache = {stale};
    // The cache still holds a reference to the destroyed event, which must not be returned
    // although its name was the one asked for.
    Object::DestroyImmediate(stale.get());
    const auto fresh = player.Resolve("battle_roar_se");
    ASSERT_TRUE(fresh);
    // Exactly one entry: the stale one is replaced and not kept beside the new one.
    EXPECT_EQ(player.Cache, (std::vector<Ref<sound::SoundEvent>>{fresh}));
    EXPECT_EQ(player.Resolve("battle_roar_se"), fresh) << "from the cache";
    EXPECT_EQ(player.Cache.size(), 1u);
}

}  // namespace
