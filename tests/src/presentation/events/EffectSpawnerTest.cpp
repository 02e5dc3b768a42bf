/*
 * Tests the service through which event scripts place and fade effects, change maps and set scene
 * states. A spawn looks for an object already known by its key and moves it, and otherwise makes
 * one from the field's table or from an address. Fades and map changes return a step to be ticked
 * or advanced; when there is nothing to wait for, it is the shared empty step, which the tests
 * recognise by its pointer. A map change goes to the bound map switcher if there is one and to the
 * scene director if not.
 */
#include "presentation/events/EffectSpawner.h"
#include "presentation/events/EffectSpawnerHooks.h"

#include "src/presentation/ResumeFixture.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/settings/SystemSettingsModel.h"
#include "character/presentation/LightingSwitcher.h"
#include "character/presentation/effects/RendererFade.h"
#include "character/presentation/variants/SceneObjectRegistry.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "field/map/FieldPrefabTable.h"
#include "presentation/scene/IGameObjectList.h"
#include "field/objects/PrefabRegistry.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/TablePrefabSpawner.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/widgets/GraphicFader.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include "support/EventSteps.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orvane {
namespace {

using namespace engine;

// Stands in for the scene's exit hub.
class MapSwitcherStub : public MonoBehaviour, public IGameObjectList {
public:
    std::vector<int32_t> Requested;
    std::vector<Ref<GameObject>> Exits;
    const std::vector<Ref<GameObject>>& ExitObjects() const override { return Exits; }
    std::shared_ptr<orvane::SpawnPoints> Points() const override { return nullptr; }
    void SetExitArmed(bool) override {}
    void SetExitObjectsActive(bool) override {}
    // The flag is raised here and not lowered again, so a test decides for itself when the map
    // change is over.
    void ChangeMap(int32_t mapId) override {
        Requested.push_back(mapId);
        GlobalGameState::SetIsChangingMap(true);
    }
};

// Counts the captured messages of one type that contain the text, so a test can tell a single
// message from a repeated one.
size_t Logged(LogType type, const std::string& text) {
    size_t count = 0;
    for (const auto& entry : Debug::Captured()) count += entry.type == type && entry.message.find(text) != std::string::npos;
    return count;
}

// The resume fixture's content (director, map 4 with a day and a night scene) with a glow effect
// prefab; a prefab registry with the effect parent; the scene's named registry behind the spawner.
class EffectSpawnerTest : public resumetest::ResumeFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because the files written below are added to its content.
        ResumeFixture::SetUp();
        Player::SetFrameRate(60);
        // Glow has a renderer, which the fades work on, and a particle system, which a spawn has
        // to start.
        Write("effects/Glow.json", R"({"root": {"name": "Glow", "components": [{"type": "MeshRenderer"}, {"type": "ParticleSystem"}]}})");
        Write("effects.json", R"({"entries": [
          {"address": "Effect/Glow", "type": "GameObject", "file": "effects/Glow.json"},
          {"address": "Effect/PlaceMarker", "type": "GameObject", "file": "effects/Glow.json"}
        ]})");
        // The extra catalog must be loaded before the first spawn. Effects are asked for by short
        // name: Glow is found at the address Effect/Glow.
        addressables::Addressables::LoadContentCatalogAsync("effects.json").WaitForCompletion();

        effectRoot = GameObject::Create("Effects");
        prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
        // An object listed under this name becomes the parent of spawned effects, so the tests can
        // count spawns by its children.
        prefabs->Entries[std::string(EffectSpawner::EffectParentName)] = effectRoot;
        spawner = std::make_shared<TablePrefabSpawner>();
        spawner->Prefabs = prefabs;
        spawner->Target = registry;
        hiddenRoot = GameObject::Create("HiddenRoot");
        notifier = GameObject::Create("Variants")->AddComponent<SceneObjectRegistry>();
        notifier->Initialize();
        // The first argument is empty, so there is no map switcher and map changes go to the scene
        // director until a test binds one.
        service.Bind({}, hiddenRoot, spawner, notifier);
        material = Object::New<Material>();
    }

    // The scale of 2 differs from the prefab's own, so a test can see that it was applied. Without
    // a fade time the spawn returns the empty step.
    std::shared_ptr<IEventStep> Spawn(const std::string& key, Vector3 position, float fade = 0.0f) {
        return service.SpawnEffect("Glow", position, Vector3(0, 90, 0), Vector3(2, 2, 2), key, fade);
    }
    // The faded alpha of the object's renderer.
    float Alpha(const Ref<GameObject>& object) const {
        // A fade writes its alpha to the property block at index 0 and not to the material, so it
        // has to be read from there.
        MaterialPropertyBlock block;
        object->GetComponent<Renderer>()->GetPropertyBlock(block, 0);
        return block.GetColor(RendererFade::ColorPropertyId()).a;
    }
    // The Glow prefab names no material, so the fade tests assign one to fill the slot that Alpha
    // reads.
    void GiveMaterial(const Ref<GameObject>& object) {
        object->GetComponent<Renderer>()->set_sharedMaterials({material.get()});
    }

    EffectSpawner service;
    std::shared_ptr<SceneNamedObjectRegistry> registry = std::make_shared<SceneNamedObjectRegistry>();
    std::shared_ptr<TablePrefabSpawner> spawner;
    Ref<PrefabRegistry> prefabs;
    Ref<GameObject> effectRoot;
    Ref<GameObject> hiddenRoot;
    Ref<SceneObjectRegistry> notifier;
    Ref<Material> material;
};

// The key decides which object is meant. A second spawn under Light moves the first object and
// leaves the parent with one child, while two spawns with an empty key add one each, from 1 to 3.
TEST_F(EffectSpawnerTest, AKeyInUseMovesItsObjectAndAnEmptyKeyMakesANewOneEachTime) {
    EXPECT_EQ(Spawn("Light", Vector3(1, 0, 0)).get(), EmptyEventStep::Instance().get());
    ASSERT_EQ(service.Instances.count("Light"), 1u);
    const Ref<GameObject> light = service.Instances["Light"];
    EXPECT_EQ(light->transform()->parent().get(), effectRoot->transform().get());
    EXPECT_EQ(light->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(light->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(light->GetComponent<ParticleSystem>()->isPlaying()) << "the keyed object's particles play";

    Spawn("Light", Vector3(5, 0, 0));
    EXPECT_EQ(service.Instances["Light"], light);
    EXPECT_EQ(light->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(Logged(LogType::Log, "key Light"), 1u);
    EXPECT_EQ(effectRoot->transform()->childCount(), 1);

    Spawn("", Vector3(0, 0, 0));
    Spawn("", Vector3(0, 0, 0));
    EXPECT_EQ(effectRoot->transform()->childCount(), 3);
    EXPECT_EQ(service.Instances.size(), 1u) << "objects without a key are not remembered";
}

// The registry is reached through the spawner's target. An object found there is moved but not
// entered in Instances, and FindByKey still finds it, so a lookup covers both places.
TEST_F(EffectSpawnerTest, ANamedSceneObjectIsMovedInsteadOfSpawned) {
    auto door = GameObject::Create("Door");
    registry->RegisterObject(door, "Door");
    Spawn("Door", Vector3(0, 3, 0));
    EXPECT_EQ(door->transform()->position(), Vector3(0, 3, 0));
    EXPECT_EQ(effectRoot->transform()->childCount(), 0);
    EXPECT_TRUE(service.Instances.empty());
    EXPECT_EQ(service.FindByKey("Door"), door);
}

TEST_F(EffectSpawnerTest, WithoutTheFieldsHooksTheSpawnerIsPassedOverAndTheAddressSpawnsAtTheTop) {
    // The hooks are static pointers shared by all tests. Each exchange saves the old value and
    // clears the hook in one step, and the destructor puts them back even when a failed ASSERT
    // leaves the test early.
    struct Unset {
        EffectSpawnerHooks::SpawnerTargetFn* target = std::exchange(EffectSpawnerHooks::SpawnerTarget, nullptr);
        EffectSpawnerHooks::SpawnUnderNamedFn* spawn = std::exchange(EffectSpawnerHooks::SpawnUnderNamedUnscaled, nullptr);
        EffectSpawnerHooks::PrefabEntryFn* entry = std::exchange(EffectSpawnerHooks::PrefabEntry, nullptr);
        ~Unset() {
            EffectSpawnerHooks::SpawnerTarget = target;
            EffectSpawnerHooks::SpawnUnderNamedUnscaled = spawn;
            EffectSpawnerHooks::PrefabEntry = entry;
        }
    } unset;
    auto door = GameObject::Create("Door");
    registry->RegisterObject(door, "Door");
    Spawn("Door", Vector3(0, 3, 0));
    EXPECT_EQ(door->transform()->position(), Vector3()) << "the scene registry is not reached";
    ASSERT_EQ(service.Instances.count("Door"), 1u);
    const Ref<GameObject> spawned = service.Instances["Door"];
    EXPECT_NE(spawned, door);
    EXPECT_FALSE(spawned->transform()->parent()) << "no effect parent";
    EXPECT_EQ(spawned->transform()->position(), Vector3(0, 3, 0));
    EXPECT_EQ(effectRoot->transform()->childCount(), 0);
}

// A fade of one second is asked for, but with no object there is nothing to wait for, so the empty
// step comes back. The key is not entered and stays free.
TEST_F(EffectSpawnerTest, AMissingEffectAddressIsLoggedAndMakesNothing) {
    auto step = service.SpawnEffect("Nowhere", Vector3::zero(), Vector3::zero(), Vector3::one(), "Lost", 1.0f);
    EXPECT_EQ(step.get(), EmptyEventStep::Instance().get());
    EXPECT_EQ(Logged(LogType::Error, "Nowhere"), 1u);
    EXPECT_TRUE(service.Instances.empty());
}

// Finding the key in Instances is not enough: a Ref to a destroyed object must count as no object,
// or the spawn would try to move something that is gone.
TEST_F(EffectSpawnerTest, AKeyedObjectDestroyedSinceItsSpawnIsSpawnedAgain) {
    Spawn("Light", Vector3(1, 0, 0));
    const Ref<GameObject> first = service.Instances["Light"];
    Object::Destroy(first.get());
    // Destroy takes effect with the frame, so the Ref is still alive until this step.
    Player::Step();
    ASSERT_FALSE(first);
    EXPECT_FALSE(service.FindByKey("Light")) << "a destroyed object is no longer found";
    EXPECT_NO_THROW(Spawn("Light", Vector3(2, 0, 0)));
    ASSERT_TRUE(service.Instances["Light"]);
    EXPECT_EQ(service.Instances["Light"]->transform()->position(), Vector3(2, 0, 0));
}

TEST_F(EffectSpawnerTest, FadeOutsHideTheirObjectAtOnceAtZeroSecondsAndWhenSkippedOrDone) {
    Spawn("Light", Vector3::zero());
    const Ref<GameObject> light = service.Instances["Light"];
    GiveMaterial(light);
    // An empty key and an unknown one both give the empty step, so a script can go on without
    // waiting.
    EXPECT_EQ(service.FadeOutObject("", 1.0f).get(), EmptyEventStep::Instance().get());
    EXPECT_EQ(service.FadeOutObject("Unknown", 1.0f).get(), EmptyEventStep::Instance().get());

    // Zero seconds hides the object inside the call, and the empty step is returned because no
    // fade has to run.
    EXPECT_EQ(service.FadeOutObject("Light", 0.0f).get(), EmptyEventStep::Instance().get());
    EXPECT_FALSE(light->activeSelf());

    auto skipped = service.FadeOutObject("Light", 2.0f);
    EXPECT_TRUE(light->activeSelf()) << "a fade shows its object first";
    // Ten frames are a sixth of a second, so the two-second fade is still under way when it is
    // skipped. The skip has to hide the object as a completed fade would.
    Player::Step(10);
    skipped->Advance();
    EXPECT_TRUE(skipped->IsFinished());
    EXPECT_FALSE(light->activeSelf());

    auto done = service.FadeOutObject("Light", 0.5f);
    // Half a second is about 30 frames, so a result above 25 shows that the fade was not cut
    // short.
    EXPECT_GT(testsupport::RunStep(done, 120), 25);
    EXPECT_FALSE(done->IsSkipped());
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(Alpha(light), 0.0f);
}

TEST_F(EffectSpawnerTest, FadeInsShowTheirObjectAndFadeItsRenderersIn) {
    Spawn("Light", Vector3::zero());
    const Ref<GameObject> light = service.Instances["Light"];
    GiveMaterial(light);
    // The key is in use, so this spawn starts a fade on the existing object, which has its
    // material by now. A fade time above zero gives a real step instead of the empty one.
    auto spawnFade = Spawn("Light", Vector3::zero(), 0.5f);
    ASSERT_NE(spawnFade.get(), EmptyEventStep::Instance().get());
    // One frame out of about 30 has passed, so the alpha must still be close to its start.
    Player::Step();
    EXPECT_LT(Alpha(light), 0.2f) << "a spawn with a fade fades the keyed object in";
    EXPECT_GT(testsupport::RunStep(spawnFade, 120), 25);
    EXPECT_EQ(Alpha(light), 1.0f);

    light->SetActive(false);
    EXPECT_EQ(service.FadeInObject("Light", 0.0f).get(), EmptyEventStep::Instance().get());
    EXPECT_TRUE(light->activeSelf());
    light->SetActive(false);
    auto fade = service.FadeInObject("Light", 1.0f);
    EXPECT_TRUE(light->activeSelf());
    // Two frames of a one-second fade are about a thirtieth of it, so the jump to 1 after the skip
    // cannot come from time passing.
    Player::Step(2);
    EXPECT_LT(Alpha(light), 0.2f);
    fade->Advance();
    Player::Step();
    EXPECT_EQ(Alpha(light), 1.0f) << "a skipped fade jumps to its end";
    EXPECT_TRUE(light->activeSelf());
}

TEST_F(EffectSpawnerTest, ChangeMapFollowsTheDayPhaseAndIgnoresABadId) {
    auto director = SceneDirector::Instance();
    // None of these is a whole number: one has no digit, one has a letter after it and one is
    // empty. They are refused before the director is asked to do anything.
    for (const char* text : {"x", "4a", ""}) {
        EXPECT_EQ(service.ChangeMap(text, true).get(), EmptyEventStep::Instance().get()) << text;
        EXPECT_FALSE(director->IsBusy());
    }
    EXPECT_EQ(service.ChangeMap("99", false).get(), EmptyEventStep::Instance().get()) << "a map without a row";

    // The day phase and the flag passed to ChangeMap change together: phase 1 with true leads to
    // the day scene, phase 0 with false to the night scene.
    for (const auto& [phase, scene] : std::vector<std::pair<int, std::string>>{{1, "Village_Day"}, {0, "Village_Night"}}) {
        GameState::DayPhase = phase;
        EXPECT_TRUE(service.IsMapVariant(phase));
        EXPECT_FALSE(service.IsMapVariant(1 - phase));
        // Blanks around the number are accepted, unlike the letter in "4a" above.
        auto step = service.ChangeMap(" 4 ", phase == 1);
        EXPECT_TRUE(director->IsBusy());
        // A tick while the director is busy must not finish the step; the script has to wait until
        // the new scene is there.
        step->Tick();
        EXPECT_FALSE(step->IsFinished());
        ASSERT_TRUE(StepUntilIdle(director));
        step->Tick();
        EXPECT_TRUE(step->IsFinished());
        EXPECT_EQ(director->ActiveSceneName(), scene);
        EXPECT_EQ(GlobalGameState::CurrentMapId(), 4) << "the new scene's map";
    }
}

// A switch already under way: the director refuses the change and the map id stays the scene's.
TEST_F(EffectSpawnerTest, AChangeTheDirectorRefusesKeepsTheCurrentMapId) {
    auto director = SceneDirector::Instance();
    // The current id is 3 and the map asked for is 4, so an id written too early would show.
    GlobalGameState::SetCurrentMapId(3);
    SwitchRequest running;
    running.SceneName = "Village_Day";
    director->SwitchScene(running);
    ASSERT_TRUE(director->IsBusy());
    // The refusal comes as an exception. The map id must not be written before the director has
    // accepted the change, or the game would hold 4 while the old scene stays.
    EXPECT_THROW(service.ChangeMap("4", false), std::logic_error);
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 3);
    // The switch already running names only a scene, so its completion leaves the id at 3 as well.
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 3);
}

// With a switcher bound, the parsed id goes to it and the director stays idle. The step then
// follows the global flag for a map change and not the director.
TEST_F(EffectSpawnerTest, AMapSwitcherTakesTheChangeAndTheStepWaitsForIt) {
    auto switcher = GameObject::Create("Exits")->AddComponent<MapSwitcherStub>();
    service.Bind(Ref<IGameObjectList>(switcher), hiddenRoot, spawner, notifier);
    auto step = service.ChangeMap("7", true);
    EXPECT_EQ(switcher->Requested, std::vector<int32_t>{7});
    EXPECT_FALSE(SceneDirector::Instance()->IsBusy());
    step->Tick();
    EXPECT_FALSE(step->IsFinished()) << "a map change is under way";
    // The test lowers the flag in place of a finished map load, and the step notices it at its
    // next tick.
    GlobalGameState::SetIsChangingMap(false);
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    service.Initialize();
    EXPECT_FALSE(service.MapSwitcher) << "a new context forgets the switcher";
}

TEST_F(EffectSpawnerTest, PooledEffectsFollowTheEffectsSetting) {
    auto prefab = GameObject::CreateAsset(EffectPool::ScriptEffectNameByType(1));
    prefab->AddComponent<ParticleSystem>();
    auto table = Object::New<EffectPrefabTable>();
    table->Effects[EffectPool::ScriptEffectNameByType(1)] = Ref<GameObject>(prefab.get());
    EffectPool::Instance()->LoadFrom(*table);
    const auto& entries = *EffectPool::Instance()->Find(EffectPool::ScriptEffectNameByType(1));

    // The setting is off first and on second, so the one loaded instance is free for both calls
    // and only the setting can make the difference.
    SystemSettingsModel::Instance()->EffectsEnabled->SetValue(false);
    service.SpawnPooledEffect(1, Vector3(1, 1, 1), Vector3::zero(), Vector3::one());
    EXPECT_FALSE(entries[0].Instance->gameObject()->activeSelf());

    SystemSettingsModel::Instance()->EffectsEnabled->SetValue(true);
    service.SpawnPooledEffect(1, Vector3(1, 1, 1), Vector3::zero(), Vector3::one());
    EXPECT_TRUE(entries[0].Instance->gameObject()->activeSelf());
    EXPECT_EQ(entries[0].Instance->transform()->position(), Vector3(1, 1, 1));
}

TEST_F(EffectSpawnerTest, TheHiddenRootIsHiddenWhileAScriptRuns) {
    service.OnScriptStart({}, false);
    EXPECT_FALSE(hiddenRoot->activeSelf());
    // The root is shown by hand first, so that the check below proves it was Bind that hid it.
    hiddenRoot->SetActive(true);
    service.Bind({}, hiddenRoot, spawner, notifier);
    EXPECT_FALSE(hiddenRoot->activeSelf()) << "a bind while a script runs hides it";
    // Ending with true leaves the root hidden; only the later end with false shows it again.
    service.OnScriptEnd(true);
    EXPECT_FALSE(hiddenRoot->activeSelf());
    service.OnScriptStart({}, true);
    service.OnScriptEnd(false);
    EXPECT_TRUE(hiddenRoot->activeSelf());
}

TEST_F(EffectSpawnerTest, SceneStateOperations) {
    EXPECT_EQ(service.Notify(2).get(), EmptyEventStep::Instance().get());
    EXPECT_EQ(static_cast<int32_t>(notifier->Variant->GetVariant()), 2);

    service.SetSavedMapId(12);
    EXPECT_EQ(GameState::SavedMapId, 12);

    auto shownFirst = GameObject::Create("First"), shownSecond = GameObject::Create("Second");
    auto active = GameObject::Create("Lighting")->AddComponent<LightingSwitcher>();
    active->FirstSet = ScriptableObject::CreateInstance<LightingSet>();
    active->SecondSet = ScriptableObject::CreateInstance<LightingSet>();
    active->FirstObjects = {shownFirst->transform()};
    active->SecondObjects = {shownSecond->transform()};
    // This second switcher sits on an inactive object and must be passed over.
    auto inactive = GameObject::Create("Off");
    inactive->AddComponent<LightingSwitcher>();
    inactive->SetActive(false);
    // The result counts the switchers that were reached: 1 of the 2, because the inactive one is
    // left out. Mode 5 below also gives 1, so the count does not tell whether anything was
    // changed.
    EXPECT_EQ(service.SetLightingState(1), 1);
    EXPECT_FALSE(shownFirst->activeSelf());
    EXPECT_TRUE(shownSecond->activeSelf());
    EXPECT_EQ(service.SetLightingState(0), 1);
    EXPECT_TRUE(shownFirst->activeSelf());
    EXPECT_FALSE(shownSecond->activeSelf());
    EXPECT_EQ(service.SetLightingState(5), 1);
    EXPECT_TRUE(shownFirst->activeSelf()) << "another mode applies nothing";

    // The marker comes from the address Effect/PlaceMarker in the extra catalog, and the spawn
    // must work without a player in the scene.
    EXPECT_TRUE(service.SpawnMarkerAt(Vector3(3, 0, 3))) << "without a player";
}

TEST_F(EffectSpawnerTest, AnEffectOfTheFieldTableIsSpawnedFromItAndRegisteredUnderItsKey) {
    auto table = GameObject::Create("FieldTable")->AddComponent<FieldPrefabTable>();
    auto spark = GameObject::Create("SparkPrefab");
    spark->AddComponent<ParticleSystem>();
    table->Prefabs["Spark"] = spark;
    // Spark has no address in the extra catalog, so the spawn can succeed only through this table.
    spawner->LocalTable = table;

    service.SpawnEffect("Spark", Vector3(0, 1, 0), Vector3(0, 90, 0), Vector3(3, 3, 3), "Sparkle", 0.0f);
    ASSERT_EQ(service.Instances.count("Sparkle"), 1u);
    const Ref<GameObject> sparkle = service.Instances["Sparkle"];
    EXPECT_EQ(sparkle->transform()->parent().get(), effectRoot->transform().get());
    EXPECT_EQ(sparkle->transform()->localScale(), Vector3(3, 3, 3));
    // The prefab is a live object of the scene, so a scale of 3 written to it instead of its copy
    // would show here.
    EXPECT_EQ(spark->transform()->localScale(), Vector3::one()) << "spawned at scale 1, then scaled";
    EXPECT_EQ(registry->TryGetObject("Sparkle"), Ref<Object>(sparkle.get())) << "registered under the key";

    // An empty key still spawns, taking the parent to two children, but leaves the registry at its
    // one entry.
    service.SpawnEffect("Spark", Vector3(), Vector3(), Vector3::one(), "", 0.0f);
    EXPECT_EQ(effectRoot->transform()->childCount(), 2);
    EXPECT_EQ(registry->ObjectList.size(), 1u) << "no key, no registration";
}

}  // namespace
}  // namespace orvane
