/*
 * Covers two pieces that put actors on the stage. The first tests build a view over a model and
 * check that it ends up with one highlight and that its sound player is bound to it and stops with
 * it. The others set up a prefab registry, a character table and an object directory, then spawn
 * through NamedSpawner and look the result up in the directory's registry. Objects do their
 * start-up work when the engine steps, so the order of adding, linking and stepping matters
 * throughout.
 */
#include "character/player/PlayerController.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/SharedNamedPrefabTable.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ActorRoot.h"
#include "gameplay/ActorView.h"
#include "gameplay/NamedSpawner.h"
#include "rendering/highlight/HighlightEffect.h"

#include "support/CharacterStubs.h"

#include "engine/Engine.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace actor_view_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A view whose model object holds the model; with meshChild, a child of the model object carries a
// highlight already.
struct ViewedActor {
    Ref<GameObject> root = GameObject::Create("Actor");
    Ref<GameObject> model = GameObject::Create("Model");
    // Named after the path the view looks for, so that set-up can find it below the root and store
    // it as FixedChild.
    Ref<GameObject> anchor = GameObject::Create(std::string(ActorView::FixedChildPath));
    Ref<HighlightEffect> authored;
    Ref<ActorView> view;

    explicit ViewedActor(bool meshChild) {
        model->transform()->SetParent(root->transform().get(), false);
        anchor->transform()->SetParent(root->transform().get(), false);
        if (meshChild) {
            auto mesh = GameObject::Create("Mesh");
            mesh->transform()->SetParent(model->transform().get(), false);
            authored = mesh->AddComponent<HighlightEffect>();
            // Switched on here so that the test can tell that the view switches it off; a
            // highlight that began off would prove nothing.
            authored->SetHighlighted(true);
        }
        view = root->AddComponent<ActorView>();
        // The model is set after the component is added but before the engine steps, since the
        // view looks for its highlight when it starts.
        view->Model = model->transform();
    }
};

TEST(ActorViewTest, TheModelGetsOneSwitchedOffHighlightOverTwoSetUps) {
    for (bool meshChild : {false, true}) {
        ViewedActor actor(meshChild);
        engine::Player::Step();  // the view sets its highlight up when it starts
        // The second set-up has to find the highlight of the first one; if it added another, the
        // count below would be 2.
        actor.view->SetupHighlight();
        EXPECT_EQ(actor.view->FixedChild, actor.anchor->transform());
        const auto all = actor.root->GetComponentsInChildren<HighlightEffect>();
        ASSERT_EQ(all.size(), 1u) << meshChild;
        EXPECT_EQ(actor.view->Highlight, all.front());
        if (meshChild) EXPECT_EQ(actor.view->Highlight, actor.authored) << "the one in the model's children";
        else EXPECT_EQ(actor.view->Highlight->gameObject(), actor.model) << "added to the model's object";
        EXPECT_FALSE(actor.view->Highlight->Highlighted());
    }
    auto bare = GameObject::Create("Bare")->AddComponent<ActorView>();
    // Called by hand without a step: a view with neither model nor anchor must come through set-up
    // with both references empty.
    bare->SetupHighlight();
    EXPECT_FALSE(bare->Highlight) << "no model, nothing to highlight";
    EXPECT_FALSE(bare->FixedChild);
}

TEST(ActorViewTest, ItsSoundPlayerPlaysAtItsTransformUntilTheViewGoes) {
    // The calls of the sound player are checked through the manager's record, so a manager has to
    // be in the scene before anything is played.
    GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    ViewedActor actor(false);
    EXPECT_EQ(actor.view->Sound.Owner, actor.root->transform()) << "bound when it woke";
    EXPECT_EQ(actor.view->Sound.LastPlayFrame, -1);
    auto cry = engine::Object::New<sound::SoundEvent>();
    cry->set_name("cry");
    cry->soundContainers = {sound::SoundContainer{}};
    cry->soundContainers.front().length = 10.0f;
    // The cache is filled by hand so that the name "cry" can be found. StopSounds empties it,
    // which is why it is filled again before the second play.
    actor.view->Sound.Cache = {cry};
    ASSERT_TRUE(actor.view->Sound.PlayByName("cry", -1, 1.0f));
    EXPECT_EQ(sound::SoundManager::Recorded().back().ownerId, actor.root->transform()->GetInstanceID());
    actor.view->StopSounds();
    EXPECT_EQ(sound::SoundManager::Recorded().back().operation, "Stop");
    EXPECT_FALSE(sound::SoundManager::Recorded().back().flagA) << "without fade";
    EXPECT_TRUE(actor.view->Sound.Cache.empty());

    engine::Player::Step();
    actor.view->Sound.Cache = {cry};
    ASSERT_TRUE(actor.view->Sound.PlayByName("cry", -1, 1.0f));
    // Destroys the view component and not its object, so the stop must come from the view's own
    // end.
    engine::Object::DestroyImmediate(actor.view.get());
    EXPECT_EQ(sound::SoundManager::Recorded().back().operation, "Stop") << "released with the view";
    EXPECT_TRUE(sound::SoundManager::Instance()->Voices().empty());
}

// A character the spawner can clone.
class SpawnedActor : public testsupport::RecordingCharacter {};

// A scene whose prefab registry holds the player prefab, a started directory with bound spawners,
// a character table with a wolf, and an actor root whose spawn parent is a child of it.
struct SpawnStage {
    // Members are initialised in the order they are declared, so the objects made here exist
    // before the constructor body links them; the directory and the spawner are made there, once
    // what they need is in place.
    Ref<PrefabRegistry> prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
    Ref<SharedNamedPrefabTable> characters = GameObject::Create("Characters")->AddComponent<SharedNamedPrefabTable>();
    Ref<SceneObjectDirectory> directory;
    Ref<GameObject> rootObject = GameObject::Create("ActorRoot");
    Ref<GameObject> parent = GameObject::Create("SpawnParent");
    Ref<NamedSpawner> spawner;

    SpawnStage() {
        auto player = GameObject::Create("PlayerPrefab");
        player->AddComponent<PlayerController>();
        prefabs->Entries[PrefabRegistry::PlayerName] = player;
        auto wolf = GameObject::Create("WolfPrefab");
        wolf->AddComponent<SpawnedActor>();
        characters->Prefabs["Wolf"] = wolf;
        // The prefab registry is published before the directory is made and stepped, so it is
        // there when the directory starts.
        GlobalGameState::SetPrefabs(prefabs);
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        engine::Player::Step(1);
        // Reached through the directory's registry, which is relied on from the step above
        // onwards; setting the table earlier would go through a directory that has not started.
        Characters().PrefabTable = characters;
        parent->transform()->SetParent(rootObject->transform().get(), false);
        auto root = rootObject->AddComponent<ActorRoot>();
        root->SpawnParent = parent->transform();
        spawner = rootObject->AddComponent<NamedSpawner>();
        spawner->Root = root;
    }
    // Both accessors dereference without a check, so they may be used only once the constructor
    // has stepped the engine.
    CharacterSpawner& Characters() const { return *directory->Registry->SpawnerA; }
    SceneNamedObjectRegistry& Registry() const { return *directory->Registry; }
};

TEST(NamedSpawnerTest, ACharacterSpawnsUnderTheSpawnParentRegisteredUnderTheTag) {
    SpawnStage s;
    // The kind is not the player's, so the second name picks the prefab from the table and also
    // becomes the root object's name. A yaw of 90 turns forward from +z to +x.
    const auto wolf = s.spawner->Spawn("Beast", "Wolf", Vector3(1, 0, 2), 90, s.Characters(), "301");
    ASSERT_TRUE(wolf);
    EXPECT_EQ(s.rootObject->name(), "Wolf");
    EXPECT_EQ(wolf->name(), NamedSpawner::SpawnedName);
    EXPECT_EQ(wolf->transform()->parent(), s.parent->transform());
    EXPECT_EQ(wolf->transform()->position(), Vector3(1, 0, 2));
    EXPECT_EQ(wolf->transform()->forward(), Vector3(1, 0, 0)) << "turned by the yaw";
    EXPECT_EQ(s.Registry().TryGetCharacter("301")->gameObject(), wolf);
    EXPECT_EQ(s.spawner->Tag, "301");

    // A failed spawn returns nothing and registers nothing, but the root's name and the tag have
    // already changed, so neither of them tells whether a spawn succeeded.
    EXPECT_FALSE(s.spawner->Spawn("Beast", "Bear", Vector3(), 0, s.Characters(), "302")) << "not in the table";
    EXPECT_EQ(s.rootObject->name(), "Bear") << "renamed all the same";
    EXPECT_FALSE(s.Registry().TryGetCharacter("302"));
    EXPECT_EQ(s.spawner->Tag, "302");
}

TEST(NamedSpawnerTest, ThePlayersKindSpawnsThePlayerPrefabAtYawZeroUnderThePlayersName) {
    SpawnStage s;
    const auto player =
        s.spawner->Spawn(PlayerController::ObjectName, "PlayerRoot", Vector3(0, 1, 0), 90, s.Characters(), "Ignored");
    ASSERT_TRUE(player);
    EXPECT_EQ(s.rootObject->name(), "PlayerRoot");
    EXPECT_EQ(player->transform()->parent(), s.parent->transform());
    EXPECT_EQ(player->transform()->forward(), Vector3(0, 0, 1)) << "yaw 0 whatever was asked";
    const auto controller = s.Registry().TryGetObject(PlayerController::ObjectName).As<PlayerController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->gameObject(), player);
    // Looked up both as an object and as a character, so the tag cannot have slipped in by either
    // way.
    EXPECT_FALSE(s.Registry().TryGetObject("Ignored"));
    EXPECT_FALSE(s.Registry().TryGetCharacter("Ignored"));

    s.spawner->SetRootActive(false);
    EXPECT_FALSE(s.rootObject->activeSelf());
    s.spawner->SetRootActive(true);
    EXPECT_TRUE(s.rootObject->activeSelf());
}

}  // namespace actor_view_test
}  // namespace orvane

// Stands outside the namespaces, so the type is given by its full name; it is registered under a
// name of its own, ActorViewTestActor.
ENGINE_REGISTER_TYPE_NAMED(orvane::actor_view_test::SpawnedActor, ActorViewTestActor)
