// The state checksum over a small play-through: a store with a few values, one character with its
// life and stamina, the event player; each of its inputs changed alone changes the digest.
#include "foundation/state/StateChecksum.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/stats/CharacterStats.h"
#include "support/CharacterStubs.h"
#include "support/FreshEngine.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"

#include <functional>
#include <optional>
#include <string>
#include <gtest/gtest.h>

namespace state_checksum_test {

using namespace orvane;

using StateChecksumTest = gstest::FreshGameState;

// The same small world each time it is built on a fresh engine and store.
struct World {
    engine::Ref<testsupport::RecordingCharacter> character;
    engine::Ref<CharacterComponent> component;
    engine::Ref<EventScriptPlayer> player;

    // Both resets come before anything is made, because the objects and values below live in the
    // engine and the state that they clear. The steps and their order are fixed, so two worlds
    // built one after the other give the same digest.
    World() {
        testsupport::ResetEngine();
        gstest::ResetGameState();
        // The random generator's state is part of the digest, so without a fixed seed two worlds
        // that are otherwise equal would differ.
        engine::Random::InitState(7);
        GameState::Flags.AddCount("Visited", 1);
        GameState::Money = 120;
        auto object = engine::GameObject::Create("Walker");
        character = object->AddComponent<testsupport::RecordingCharacter>();
        character->stateId = 1;
        character->Components = std::make_shared<CharacterComponentBundle>();
        component = object->AddComponent<CharacterComponent>();
        character->Components->Component = component;
        component->Status = std::make_shared<LifeStat>(0, 100, 80);
        component->Stamina = std::make_shared<StaminaStat>(0.0f, 50.0f, 50.0f);
        object->transform()->set_position(engine::Vector3(1, 0, 2));
        // Fetched after the resets, so that the world does not hold on to a player from before
        // them.
        player = EventScriptPlayer::Instance();
    }
    // Everything the world made goes, so that the next one is built on an empty scene.
    ~World() {
        // Walks the scene's objects, inactive ones included, and destroys those without a parent;
        // children go with their parents. Assets are left alone. An entry can be empty by the time
        // its turn comes, hence the first test.
        for (const auto& object : engine::Object::FindObjectsOfType<engine::GameObject>(true))
            if (object && !object->isAsset() && !object->transform()->parent()) engine::Object::DestroyImmediate(object.get());
    }
    // A copy would share the same objects, and the first of the two to go would clear the scene
    // under the other.
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

TEST_F(StateChecksumTest, EachInputChangedAloneChangesTheDigestAndTakingOneChangesNothing) {
    // One input of the digest: a label for the failure message and the single change to make.
    // Changes to the global state ignore the world they are given; the others reach the character,
    // its component or the event player through it.
    struct Case {
        const char* what;
        std::function<void(World&)> change;
    };
    // Several changes are deliberately tiny, such as a sixtieth of a second of play time, 0.001
    // along z or half a point of stamina, so a digest that rounded them away would fail here.
    const Case cases[] = {
        {"a flag counter", [](auto&) { GameState::Flags.AddCount("Visited", 1); }},
        {"a flag total", [](auto&) { GameState::Flags.AddTotal("Visited", 1); }},
        {"a pending increment", [](auto&) { GameState::Flags.PendingCounters["Visited"] = 1; }},
        {"a mark", [](auto&) { GameState::Flags.AddMark("Seen"); }},
        {"a text table entry", [](auto&) { GameState::TextTableA["Marker4"] = "1"; }},
        {"a quest record", [](auto&) { GameState::Collection.Register(3, false); }},
        {"a play record", [](auto&) { GameState::PlayRecords.IncrementRecord2(); }},
        {"the money", [](auto&) { GameState::Money = 121; }},
        {"the play time", [](auto&) { GameState::PlayTimeSeconds += 1.0f / 60; }},
        {"a body list", [](auto&) { GameState::BodyIdListA.push_back(311); }},
        {"the objective", [](auto&) { GameState::ObjectiveText.SetValue("Find the well"); }},
        {"a position", [](auto& t) { t.character->transform()->set_position(engine::Vector3(1, 0, 2.001f)); }},
        {"a rotation", [](auto& t) { t.character->transform()->set_rotation(engine::Quaternion::Euler(0, 1, 0)); }},
        {"a state id", [](auto& t) { t.character->stateId = 2; }},
        {"the life", [](auto& t) { t.component->Status->Add(-1); }},
        {"the stamina", [](auto& t) { t.component->Stamina->Add(-0.5f); }},
        {"a character's name", [](auto& t) { t.character->gameObject()->set_name("Runner"); }},
        {"a character more", [](auto&) { engine::GameObject::Create("Other")->AddComponent<testsupport::RecordingCharacter>(); }},
        {"a random draw", [](auto&) { engine::Random::value(); }},
        {"the event line", [](auto& t) { t.player->SetCurrentIndex(t.player->CurrentIndex() + 1); }},
        // Last: a scene made stays for the rest of the process (so each run makes one of a new name).
        {"the scene",
         [](auto&) {
             static int made = 0;
             const auto scene = engine::SceneManager::CreateScene("Forest" + std::to_string(++made));
             engine::SceneManager::SetActiveScene(scene);
         }},
    };
    // Calling emplace destroys the old world before it builds the next, so the scene is emptied
    // first and two worlds never exist side by side.
    std::optional<World> world;
    world.emplace();
    const std::uint64_t base = StateChecksum::Take();
    // Both counts are read after the first Take, so the comparisons below show what the second one
    // leaves behind.
    const size_t objects = engine::Object::FindObjectsOfType<engine::Object>(true).size();
    const size_t logged = engine::Debug::Captured().size();
    EXPECT_EQ(StateChecksum::Take(), base);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::Object>(true).size(), objects) << "made nothing";
    EXPECT_EQ(engine::Debug::Captured().size(), logged) << "logged nothing";
    EXPECT_EQ(StateChecksum::ToText(base).size(), 16u);

    for (const Case& c : cases) {
        world.emplace();
        // Being back at the base digest proves that the previous case left no trace. Without this
        // check a leftover could make the digest differ below, and the case would pass for the
        // wrong reason.
        ASSERT_EQ(StateChecksum::Take(), base) << "the same world again, before " << c.what;
        c.change(*world);
        EXPECT_NE(StateChecksum::Take(), base) << c.what;
    }
}

TEST_F(StateChecksumTest, ACharacterWithoutAComponentOrStatsStillCounts) {
    // This test builds its own scene without a World, so that the one character in it can begin
    // with no component bundle at all.
    testsupport::ResetEngine();
    auto bare = engine::GameObject::Create("Bare")->AddComponent<testsupport::RecordingCharacter>();
    const std::uint64_t before = StateChecksum::Take();
    bare->Components = std::make_shared<CharacterComponentBundle>();
    bare->Components->Component = bare->gameObject()->AddComponent<CharacterComponent>();
    EXPECT_EQ(StateChecksum::Take(), before) << "a component without stats reads as none";
    // The life itself is 0, so the digest has to take in that a life exists and not just add its
    // value; otherwise this would look the same as the bare character.
    bare->Components->Component->Status = std::make_shared<LifeStat>(0, 10, 0);
    EXPECT_NE(StateChecksum::Take(), before) << "a life of 0 is not no life";
}

}  // namespace state_checksum_test
