// The scene's registry of named characters and objects: automatic and explicit names, lookups by
// registration and by engine name, clears, active states, and the spawners bound when the scene's
// directory starts.
#include "field/map/CharacterSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/objects/TablePrefabSpawner.h"
#include "foundation/core/services/GlobalGameState.h"
#include "src/foundation/CharacterFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using chartest::TestCharacter;
using orvane::SceneNamedObjectRegistry;

// The result is typed as the base Object, so the tests can compare it directly with what the
// registry hands back from its lookups and lists.
Ref<Object> NewObject(const std::string& engineName) { return GameObject::Create(engineName); }

// The engine name belongs to the new game object that carries the component. The registration name
// is a separate string given to RegisterCharacter, and several cases depend on the two being
// different.
Ref<TestCharacter> NewCharacter(const std::string& engineName) {
    return GameObject::Create(engineName)->AddComponent<TestCharacter>();
}

// Keys come in the map's own iteration order, so comparing the result with a vector checks the
// order as well as the content.
std::vector<std::string> Keys(const SceneNamedObjectRegistry& r) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : r.ObjectsByName) keys.push_back(key);
    return keys;
}

struct Case {
    const char* name;
    std::function<void(SceneNamedObjectRegistry&)> run;
};

// Every row runs on a registry of its own, so both name counters start at 0 and no row depends on
// another. The row's name goes into the failure trace, because all rows share this one test.
TEST(NamedObjectRegistryTest, Cases) {
    const std::vector<Case> cases{
        {"two nameless objects get 0 and 1; an explicit 0 then throws; the next nameless gets 2",
         [](SceneNamedObjectRegistry& r) {
             EXPECT_EQ(r.RegisterObject(NewObject("a"), ""), "0");
             EXPECT_EQ(r.RegisterObject(NewObject("b"), ""), "1");
             // The explicit name collides with the automatic "0", and the refusal must leave list
             // and counter as they were. The counter stands at 2 after two nameless objects, so
             // the next nameless one gets "2", without a gap.
             EXPECT_THROW(r.RegisterObject(NewObject("c"), "0"), std::out_of_range);
             EXPECT_EQ(r.ObjectList.size(), 2u) << "a refused name changes nothing";
             EXPECT_EQ(r.RegisterObject(NewObject("d"), ""), "2");
             EXPECT_EQ(Keys(r), (std::vector<std::string>{"0", "1", "2"}));
         }},
        {"an explicit 5 is skipped by the automatic names",
         [](SceneNamedObjectRegistry& r) {
             EXPECT_EQ(r.RegisterObject(NewObject("five"), "5"), "5");
             EXPECT_EQ(r.NextObjectNumber, 0) << "an explicit name never moves the counter";
             std::vector<std::string> names;
             // The counter hands out 0 to 4, meets the taken 5 and moves past it, so six nameless
             // objects end at "6". Without the skip the sixth would collide with the explicit
             // name.
             for (int i = 0; i < 6; ++i) names.push_back(r.RegisterObject(NewObject("o"), ""));
             EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3", "4", "6"}));
         }},
        {"a character is found under its registration name only; FindAllByName never sees characters",
         [](SceneNamedObjectRegistry& r) {
             const auto hero = NewCharacter("HeroModel");
             r.RegisterCharacter(hero, "Player");
             EXPECT_EQ(r.TryGetCharacter("Player"), hero);
             // The engine name is no key for this lookup. It is kept apart in CharacterNames,
             // which is why "HeroModel" appears there while the reverse lookup by reference gives
             // "Player".
             EXPECT_FALSE(r.TryGetCharacter("HeroModel"));
             std::vector<Ref<Object>> found;
             r.FindAllByName("HeroModel", &found);
             EXPECT_TRUE(found.empty());
             EXPECT_EQ(r.CharacterNames, (std::vector<std::string>{"HeroModel"}));
             std::string name;
             EXPECT_TRUE(r.TryGetCharacterName(hero, name));
             EXPECT_EQ(name, "Player");
         }},
        {"FindAllByName matches engine names at registration and passes over destroyed objects",
         [](SceneNamedObjectRegistry& r) {
             const auto lamp = NewObject("Lamp");
             const auto other = NewObject("Lamp");
             r.RegisterObject(lamp, "entrance");
             r.RegisterObject(NewObject("Door"), "");
             r.RegisterObject(other, "");
             lamp->set_name("Renamed");  // the name at registration counts
             std::vector<Ref<Object>> found;
             r.FindAllByName("entrance", &found);
             EXPECT_TRUE(found.empty()) << "registration names play no part";
             r.FindAllByName("Lamp", &found);
             // Both lamps come back in the order of registration, with the door between them left
             // out. The renamed lamp still matches because the comparison uses the name stored
             // when it was registered.
             EXPECT_EQ(found, (std::vector<Ref<Object>>{lamp, other}));
             r.FindAllByName("Lamp", nullptr);  // no list: nothing
             // Immediate destruction takes effect before the next line, so no player step is
             // needed for the lookup to meet a dead object.
             Object::DestroyImmediate(lamp);
             found.clear();
             r.FindAllByName("Lamp", &found);
             EXPECT_EQ(found, (std::vector<Ref<Object>>{other}));
             EXPECT_TRUE(r.ObjectsByName.contains("entrance")) << "destroyed objects stay registered";
             // The key is still there but the lookup gives an empty reference. Finding a key in
             // ObjectsByName is therefore no proof that its object can be used.
             EXPECT_FALSE(r.TryGetObject("entrance"));
         }},
        {"ClearObjects restarts the object names at 0; the character counter stays",
         [](SceneNamedObjectRegistry& r) {
             r.RegisterObject(NewObject("a"), "");
             r.RegisterObject(NewObject("b"), "");
             r.RegisterCharacter(NewCharacter("c"), "");
             // Two objects took "0" and "1" and one character took "0". Clearing the objects sends
             // the next object back to "0", while the next character goes on with "1".
             r.ClearObjects();
             EXPECT_TRUE(r.ObjectList.empty() && r.ObjectNames.empty() && r.ObjectsByName.empty());
             EXPECT_EQ(r.RegisterObject(NewObject("d"), ""), "0");
             r.RegisterCharacter(NewCharacter("e"), "");
             EXPECT_TRUE(r.CharactersByName.contains("1"));
             // Unlike ClearObjects, this also drops the characters and restarts their counter, so
             // the character registered next is "0" again.
             r.Clear();
             EXPECT_TRUE(r.Characters().empty());
             r.RegisterCharacter(NewCharacter("f"), "");
             EXPECT_TRUE(r.CharactersByName.contains("0"));
         }},
        {"a character never registered has no name",
         [](SceneNamedObjectRegistry& r) {
             r.RegisterCharacter(NewCharacter("a"), "A");
             // The string starts filled so that the check below can tell a failed lookup that
             // empties it from one that leaves it alone.
             std::string name = "left over";
             EXPECT_FALSE(r.TryGetCharacterName(NewCharacter("b"), name));
             EXPECT_TRUE(name.empty());
         }},
        {"a duplicate character name is logged and ignored; nameless characters skip taken numbers",
         [](SceneNamedObjectRegistry& r) {
             const auto first = NewCharacter("first");
             r.RegisterCharacter(first, "1");
             // The count is taken first and compared as a difference, so errors logged earlier do
             // not disturb the check.
             const size_t errors = Debug::CountOf(LogType::Error);
             // Unlike RegisterObject, which throws on a taken explicit name, this call logs one
             // error, and the first holder keeps the name.
             r.RegisterCharacter(NewCharacter("second"), "1");
             EXPECT_EQ(Debug::CountOf(LogType::Error), errors + 1);
             EXPECT_EQ(r.TryGetCharacter("1"), first);
             // The third character gets "0". For the fourth the counter is at 1, which is taken,
             // so it gets "2" and the counter ends at 3. The keys stay in order of registration,
             // not sorted: "1", "0", "2".
             r.RegisterCharacter(NewCharacter("third"), "");
             r.RegisterCharacter(NewCharacter("fourth"), "");
             std::vector<std::string> keys;
             for (const auto& [key, value] : r.CharactersByName) keys.push_back(key);
             EXPECT_EQ(keys, (std::vector<std::string>{"1", "0", "2"}));
             EXPECT_EQ(r.NextCharacterNumber, 3);
         }},
        {"active states follow the characters' objects; the first match of a predicate in list order",
         [](SceneNamedObjectRegistry& r) {
             const auto a = NewCharacter("a");
             const auto b = NewCharacter("b");
             r.RegisterCharacter(a, "A");
             r.RegisterCharacter(b, "B");
             r.RegisterObject(NewObject("plain"), "P");
             r.SetCharacterActive("A", false);
             // An unknown name is passed over without a throw, so callers need not look it up
             // first.
             r.SetCharacterActive("missing", false);  // nothing
             auto states = r.GetActiveStates();
             EXPECT_FALSE(states.at("A"));
             EXPECT_TRUE(states.at("B"));
             r.SetAllCharactersActive(false);
             EXPECT_FALSE(b->gameObject()->activeSelf());
             r.SetObjectActive("P", false);
             // TryGetObject gives the base type, and the active state exists on GameObject, hence
             // the cast. It works here because "P" was registered as a game object.
             EXPECT_FALSE(dynamic_cast<GameObject*>(r.TryGetObject("P").get())->activeSelf());
             // The character's entry stays in the registry after this, so the next calls must cope
             // with a registered name whose object is gone.
             Object::DestroyImmediate(b->gameObject());
             EXPECT_FALSE(r.GetActiveStates().at("B")) << "a missing object reads as inactive";
             r.SetAllCharactersActive(true);  // passes over the destroyed one
             EXPECT_TRUE(a->gameObject()->activeSelf());
             // The predicate tests the reference before it asks for the name, because the list
             // still holds the destroyed character b.
             EXPECT_EQ(r.WhereCharacters([](const Ref<orvane::CharacterBase>& c) { return c && c->name() == "a"; }), a);
             EXPECT_FALSE(r.WhereObjects([](const Ref<Object>&) { return false; }));
         }},
    };
    // A new registry is built inside the loop, after the trace, so a failure in any row is
    // reported with that row's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneNamedObjectRegistry registry;
        c.run(registry);
    }
}

// The registry exists and is published as soon as the component is added, but the spawners have no
// target until the first player step runs the component's start. Code that uses a spawner before
// that step finds its target expired.
TEST(NamedObjectRegistryTest, TheDirectoryPublishesItsRegistryAndBindsTheSpawnersWhenItStarts) {
    auto directory = GameObject::Create("Scene")->AddComponent<orvane::SceneObjectDirectory>();
    ASSERT_TRUE(directory->Registry);
    EXPECT_EQ(orvane::GlobalGameState::SceneObjects(), directory);
    EXPECT_TRUE(directory->Registry->SpawnerA->Target.expired());
    Player::Step();
    const auto registry = directory->Registry;
    // The target is reached through lock, so a spawner does not own the registry. The registry
    // holds the spawners, and an owning link back would keep both alive forever.
    EXPECT_EQ(registry->SpawnerA->Target.lock(), registry);
    EXPECT_EQ(registry->SpawnerB->Target.lock(), registry);
    EXPECT_EQ(registry->SpawnerC->Target.lock(), registry);
}

TEST(NamedObjectRegistryTest, WithoutTheFieldsHookTheDirectorysStartBindsNoSpawner) {
    // Swaps the static hook for null and puts the old one back in the destructor, so it is
    // restored even if the test ends early. Left unset, it would make later tests in the same
    // process start directories without bound spawners.
    struct Unset {
        SceneNamedObjectRegistry::BindSpawnersFn* bind = std::exchange(SceneNamedObjectRegistry::BindSpawnersHook, nullptr);
        ~Unset() { SceneNamedObjectRegistry::BindSpawnersHook = bind; }
    } unset;
    auto directory = GameObject::Create("Scene")->AddComponent<orvane::SceneObjectDirectory>();
    Player::Step();
    EXPECT_TRUE(directory->Registry->SpawnerA->Target.expired());
    EXPECT_TRUE(directory->Registry->SpawnerB->Target.expired());
    EXPECT_TRUE(directory->Registry->SpawnerC->Target.expired());
}

}  // namespace
