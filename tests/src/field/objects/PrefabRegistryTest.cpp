/*
 * Spawns objects through a directory's spawners and checks where each one ends up: its parent, its
 * pose, the registry it can be looked up in and the directory's list of spawned names. A prefab
 * comes from the prefab registry or from one of two tables, is placed below a parent, and is
 * recorded only if the caller asks for notification. Names are keys, so a taken or unknown one
 * raises an exception, while a prefab missing from a table gives null. The shared scene has to be
 * built in order, since the spawners are reachable only once the directory has started.
 */
#include "character/player/PlayerController.h"
#include "field/area/AreaTrigger.h"
#include "field/map/CharacterSpawner.h"
#include "field/map/FieldObjectPlacer.h"
#include "field/map/FieldObjectPlacerLink.h"
#include "field/map/FieldPrefabTable.h"
#include "field/map/PlatformVariantComponent.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/OverlayCameraSpawner.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/objects/TablePrefabSpawner.h"
#include "foundation/character/SharedNamedPrefabTable.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/windows/CameraViewportFitter.h"
#include "ui/hud/HudRoot.h"

#include "foundation/hits/AttackSpec.h"
#include "support/CharacterStubs.h"

#include "engine/Engine.h"
#include "render/UniversalAdditionalCameraData.h"
#include "render/Volume.h"
#include "render/VolumeComponent.h"

#include <gtest/gtest.h>

namespace orvane {
namespace prefab_registry_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A character the spawner can clone (a registered type).
class SpawnedCharacter : public testsupport::CharacterStubs<CharacterBase> {
public:
    // The empty overrides and fixed answers only make the class concrete; the tests look at where
    // a spawned character is registered, not at how it behaves.
    void ReceiveCommand(int32_t) override {}
    void ReceiveMoveInput(const engine::Vector2&) override {}
    int32_t CurrentStateId() const override { return 0; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
};

// A scene with a prefab registry (a "Crate" prefab and a "Root" parent), a started directory whose
// spawners are bound, and the two prefab tables.
struct SpawnScene {
    Ref<GameObject> root = GameObject::Create("Root");
    Ref<GameObject> crate = GameObject::Create("CratePrefab");
    Ref<PrefabRegistry> prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
    Ref<SceneObjectDirectory> directory;
    Ref<SharedNamedPrefabTable> characters = GameObject::Create("Characters")->AddComponent<SharedNamedPrefabTable>();
    Ref<FieldPrefabTable> fieldTable = GameObject::Create("FieldTable")->AddComponent<FieldPrefabTable>();

    // The order matters: the prefab registry goes into global state first, then the directory is
    // made, and one frame lets it start. Only after that can the tables be handed to the spawners
    // through registry().
    SpawnScene() {
        prefabs->Entries["Crate"] = crate;
        prefabs->Entries["Root"] = root;
        GlobalGameState::SetPrefabs(prefabs);
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        engine::Player::Step(1);
        registry().SpawnerA->PrefabTable = characters;
        registry().SpawnerC->LocalTable = fieldTable;
    }
    // Dereferences the directory's registry, so call it only after the directory has started.
    SceneNamedObjectRegistry& registry() const { return *directory->Registry; }
};

TEST(PrefabRegistryTest, InitializeOverridesItsFourEntriesOnly) {
    auto prefabs = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
    auto authored = GameObject::Create("Authored"), other = GameObject::Create("Other");
    // The four names are filled beforehand so that the test sees Initialize replace existing
    // entries, not merely add missing ones. The fifth entry must come through untouched.
    for (const char* name : {PrefabRegistry::SceneRootName, PrefabRegistry::ServiceRootName,
                             PrefabRegistry::StageRootName, PrefabRegistry::StartObjectName})
        prefabs->Entries[name] = authored;
    prefabs->Entries[PrefabRegistry::ExitHubName] = other;
    auto a = GameObject::Create("A"), b = GameObject::Create("B"), c = GameObject::Create("C"),
         d = GameObject::Create("D"), group = GameObject::Create("Group");
    prefabs->Initialize(a, b, c, d, group);
    EXPECT_EQ(GlobalGameState::Prefabs().get(), prefabs.get());
    EXPECT_EQ(prefabs->SceneRootEntry(), a);
    EXPECT_EQ(prefabs->ServiceRootEntry(), b);
    EXPECT_EQ(prefabs->StageRootEntry(), c);
    EXPECT_EQ(prefabs->StartObjectEntry(), d);
    EXPECT_EQ(prefabs->ExitHubEntry(), other);
    EXPECT_EQ(prefabs->GetExtra(), Ref<engine::Object>(group.get()));
    // The group is kept outside the map, so the size stays at five: four entries replaced and one
    // left alone.
    EXPECT_EQ(prefabs->Entries.size(), 5u);

    // EXPECT_THROW cannot look at the message, so the exception is caught by hand. Searching
    // backwards from position 0 can match only at the very start of the text.
    try {
        prefabs->Get("Nowhere");
        ADD_FAILURE() << "no entry";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Nowhere", 0), 0u) << "the message starts with the name";
    }
    // The named accessors fail like Get when the map has no such entry; they do not return null.
    EXPECT_THROW(prefabs->AreaTriggerEntry(), std::out_of_range);
}

TEST(PrefabRegistryTest, SpawnedNamesAreFoundByPrefixIgnoringCase) {
    auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    EXPECT_EQ(directory->FindSpawnedNameWithPrefix(), std::nullopt);
    // Crate does not match and xBoss has the letters in the wrong place. The first match in the
    // order of adding is bOSS_Two, ahead of Boss_One, and it comes back in its own spelling.
    for (const char* name : {"Crate", "xBoss", "bOSS_Two", "Boss_One", "bOSS_Two"}) directory->AddSpawnedName(name);
    EXPECT_EQ(directory->SpawnedNames.size(), 5u) << "duplicates are kept";
    EXPECT_EQ(directory->FindSpawnedNameWithPrefix(), "bOSS_Two");
}

TEST(PrefabSpawnerTest, SpawnsUnderTheNamedParentTurnedByYawAndRegistersOnNotify) {
    SpawnScene s;
    auto& naming = *s.registry().SpawnerB;
    // Both the prefab and the parent are found by name. A yaw of 90 about the up axis takes
    // forward from (0, 0, 1) to (1, 0, 0).
    const auto right = naming.SpawnAtNamedParent("Crate", Vector3(1, 2, 3), "Root", 90, false, "Quiet");
    EXPECT_EQ(right->transform()->parent(), s.root->transform());
    EXPECT_EQ(right->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(right->transform()->forward(), Vector3(1, 0, 0)) << "a quarter turn";
    EXPECT_TRUE(s.registry().ObjectList.empty()) << "notify false registers nothing";
    EXPECT_TRUE(s.directory->SpawnedNames.empty());
    // This variant takes the parent object itself in place of its name. With notify on, the
    // instance enters both the object registry and the directory's list.
    const auto left = naming.SpawnUnderObject("Crate", Vector3(), s.root, -90, true, "Loud");
    EXPECT_EQ(left->transform()->forward(), Vector3(-1, 0, 0)) << "the other way";
    EXPECT_EQ(s.registry().TryGetObject("Loud"), Ref<engine::Object>(left.get()));
    EXPECT_EQ(s.directory->SpawnedNames, std::vector<std::string>{"Loud"});

    // The result is a variant: the registration key with notify on, the instance with it off.
    // std::get throws on the wrong alternative, so each read also checks which one is held.
    const PrefabSpawner::SpawnResult key = naming.SpawnAs("Crate", Vector3(), "Root", 0, true, "");
    EXPECT_EQ(std::get<PrefabSpawner::SpawnedKey>(key), "0") << "with notify, the key registered under";
    const PrefabSpawner::SpawnResult instance = naming.SpawnAs("Crate", Vector3(), s.root, 0, false, "");
    EXPECT_TRUE(std::get<Ref<GameObject>>(instance));
    // An unknown parent is an error here; the instance is not quietly placed at the scene root.
    EXPECT_THROW(naming.SpawnAtNamedParent("Crate", Vector3(), "Nowhere", 0, true, "X"), std::out_of_range);
    // The earlier spawn already holds Loud, and a key belongs to one object, so registering a
    // second instance under it throws.
    EXPECT_THROW(naming.SpawnAs("Crate", Vector3(), s.root, 0, true, "Loud"), std::out_of_range)
        << "a registered name";

    auto triggerPrefab = GameObject::Create("TriggerPrefab");
    triggerPrefab->AddComponent<AreaTrigger>();
    s.prefabs->Entries[PrefabRegistry::AreaTriggerName] = triggerPrefab;
    // Loud gave back a GameObject, but under the area trigger's name the lookup must give the
    // component, so code that casts the result depends on this special case.
    naming.SpawnAtNamedParent(PrefabRegistry::AreaTriggerName, Vector3(), "Root", 0, true,
                              PrefabRegistry::AreaTriggerName);
    EXPECT_TRUE(s.registry().TryGetObject(PrefabRegistry::AreaTriggerName).As<AreaTrigger>())
        << "the area trigger registers its component";
}

TEST(CharacterSpawnerTest, ThePlayerRegistersAsObjectAndOtherCharactersAsCharacters) {
    SpawnScene s;
    auto player = GameObject::Create("PlayerPrefab");
    player->AddComponent<PlayerController>();
    auto wolf = GameObject::Create("WolfPrefab");
    wolf->AddComponent<SpawnedCharacter>();
    s.characters->Prefabs[PlayerController::ObjectName] = player;
    s.characters->Prefabs["Wolf"] = wolf;
    auto& spawner = *s.registry().SpawnerA;

    // The parent name would throw if it were looked up, so the null result also shows that the
    // table is checked first.
    EXPECT_FALSE(spawner.SpawnCharacter("Bear", Vector3(), "Nowhere", 0, true, "Bear"))
        << "a name missing from the table: null, the parent is not looked up";
    const auto spawnedPlayer =
        spawner.SpawnCharacter(PlayerController::ObjectName, Vector3(), "Root", 0, true, PlayerController::ObjectName);
    // What is registered is the controller component and not the GameObject, so the instance has
    // to be compared through gameObject().
    EXPECT_TRUE(s.registry().TryGetObject(PlayerController::ObjectName).As<PlayerController>());
    EXPECT_EQ(s.registry().TryGetObject(PlayerController::ObjectName).As<PlayerController>()->gameObject(),
              spawnedPlayer);
    // A character other than the player is kept apart from the objects: its key finds it among the
    // characters and finds nothing in the object lookup.
    const auto spawnedWolf = spawner.SpawnCharacterUnder("Wolf", Vector3(), s.root, 0, true, "Wolf1");
    EXPECT_EQ(s.registry().TryGetCharacter("Wolf1")->gameObject(), spawnedWolf);
    EXPECT_FALSE(s.registry().TryGetObject("Wolf1"));
    spawner.SpawnCharacter("Wolf", Vector3(), "Root", 0, false, "Wolf2");
    EXPECT_FALSE(s.registry().TryGetCharacter("Wolf2"));
    // Names are listed in the order of spawning. Wolf2 is absent because it was spawned without
    // notify, and Bear because it was not made at all.
    EXPECT_EQ(s.directory->SpawnedNames, (std::vector<std::string>{PlayerController::ObjectName, "Wolf1"}));
    // The notification step can be handed an empty instance, for example when the table had no
    // prefab. It then returns no key and must leave the list as it was.
    EXPECT_EQ(spawner.OnSpawned({}, "Ghost"), std::nullopt);
    EXPECT_EQ(s.directory->SpawnedNames.size(), 2u) << "a missing instance records nothing";
}

// The player's name is one object's key: a second spawn under it is refused before any copy is
// made, and nothing is recorded.
TEST(CharacterSpawnerTest, ASecondPlayerIsRefusedBeforeItIsMade) {
    SpawnScene s;
    auto player = GameObject::Create("PlayerPrefab");
    player->AddComponent<PlayerController>();
    s.characters->Prefabs[PlayerController::ObjectName] = player;
    auto& spawner = *s.registry().SpawnerA;
    const auto first =
        spawner.SpawnCharacter(PlayerController::ObjectName, Vector3(), "Root", 0, true, PlayerController::ObjectName);
    ASSERT_TRUE(first);
    // The prefab's own controller is counted along with the first spawn, so the check is that the
    // number does not change, not that it is one.
    const size_t controllers = engine::Object::FindObjectsOfType<PlayerController>(true).size();
    // The second attempt uses the other entry point, with a parent object instead of a name, so
    // both ways in must keep the key unique. Checking after the copy was made would leave an
    // unregistered player in the scene.
    EXPECT_THROW(spawner.SpawnCharacterUnder(PlayerController::ObjectName, Vector3(), s.root, 0, true,
                                             PlayerController::ObjectName),
                 std::out_of_range);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlayerController>(true).size(), controllers) << "no orphan copy";
    EXPECT_EQ(s.directory->SpawnedNames, std::vector<std::string>{PlayerController::ObjectName});
    EXPECT_EQ(s.registry().TryGetObject(PlayerController::ObjectName).As<PlayerController>()->gameObject(), first);
    // Without notify nothing is registered, so nothing is refused.
    EXPECT_TRUE(spawner.SpawnCharacter(PlayerController::ObjectName, Vector3(), "Root", 0, false, ""));
}

// A prefab with a variant part per flag value (inactive, disabled) on children.
Ref<GameObject> VariantPrefab(std::vector<bool> forSwitch) {
    auto prefab = GameObject::Create("Body");
    for (size_t i = 0; i < forSwitch.size(); ++i) {
        auto part = GameObject::Create(forSwitch[i] ? "SwitchPart" : "OtherPart");
        part->transform()->SetParent(prefab->transform().get(), false);
        auto variant = part->AddComponent<PlatformVariantComponent>();
        variant->Settings.ForSwitch = forSwitch[i];
        // Parts start switched off, so finding one enabled and active later proves that the filter
        // did it.
        variant->set_enabled(false);
        part->SetActive(false);
    }
    return prefab;
}

TEST(CharacterSpawnerTest, OnlyTheRunningPlatformsVariantsRemainWhenThereAreSeveral) {
    // A lone variant is left as it is, even when meant for the other platform, so the body does
    // not end up without a part; it also stays off. With two, the mismatch is removed and the
    // other is switched on: on Linux the part with ForSwitch true goes and OtherPart remains.
    const struct {
        engine::RuntimePlatform platform;
        std::vector<bool> variants;
        std::vector<std::string> kept;
        bool active;
    } cases[] = {
        {engine::RuntimePlatform::LinuxPlayer, {true}, {"SwitchPart"}, false},
        {engine::RuntimePlatform::Switch, {false}, {"OtherPart"}, false},
        {engine::RuntimePlatform::LinuxPlayer, {true, false}, {"OtherPart"}, true},
        {engine::RuntimePlatform::Switch, {true, false}, {"SwitchPart"}, true},
    };
    for (const auto& c : cases) {
        // The platform is global and the filter reads it when called, so it has to be set before
        // the filter runs.
        engine::Application::SetPlatform(c.platform);
        auto instance = engine::Object::Instantiate(VariantPrefab(c.variants));
        CharacterSpawner::FilterPlatformVariants(instance);
        // A frame passes before the survivors are listed, so that removals which take effect at
        // the end of a frame are done.
        engine::Player::Step(1);
        // Inactive parts are included; without that, the lone variants that stay switched off
        // would seem to have been removed.
        const auto left = instance->GetComponentsInChildren<PlatformVariantComponent>(true);
        std::vector<std::string> kept;
        for (const auto& variant : left) {
            kept.push_back(variant->gameObject()->name());
            EXPECT_EQ(variant->enabled(), c.active);
            EXPECT_EQ(variant->gameObject()->activeSelf(), c.active);
        }
        EXPECT_EQ(kept, c.kept) << static_cast<int>(c.platform) << " with " << c.variants.size();
    }
}

TEST(TablePrefabSpawnerTest, SpawnsFromItsTableScalingThePrefab) {
    SpawnScene s;
    auto lamp = GameObject::Create("LampPrefab");
    s.fieldTable->Prefabs["Lamp"] = lamp;
    // Nothing in the scene sets this, so the table component makes itself available in global
    // state.
    EXPECT_EQ(GlobalGameState::FieldComponent().get(), s.fieldTable.get());
    auto& spawner = *s.registry().SpawnerC;

    // A name missing from the table gives null, with no exception and no entry in the list of
    // names checked at the end.
    EXPECT_FALSE(spawner.SpawnUnderNamed("Missing", Vector3(), "Root", 0, Vector3::one(), true, "M"));
    // The scale is written to the prefab before the copy is made, and the copy inherits it. The
    // prefab therefore keeps (2, 2, 2) afterwards. A yaw of 180 turns forward to (0, 0, -1).
    const auto first = spawner.SpawnUnderNamed("Lamp", Vector3(0, 1, 0), "Root", 180, Vector3(2, 2, 2), true, "Lamp1");
    EXPECT_EQ(lamp->transform()->localScale(), Vector3(2, 2, 2)) << "the prefab itself takes the scale";
    EXPECT_EQ(first->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(first->transform()->parent(), s.root->transform());
    EXPECT_EQ(first->transform()->forward(), Vector3(0, 0, -1));
    EXPECT_EQ(s.registry().TryGetObject("Lamp1"), Ref<engine::Object>(first.get()));
    // The rotation is given as three angles here instead of a yaw. The scale left on the prefab by
    // the previous spawn must not leak into this copy, so the prefab is set back to one first.
    const auto second = spawner.SpawnUnderNamedUnscaled("Lamp", Vector3(), "Root", Vector3(0, 90, 0), false, "");
    EXPECT_EQ(second->transform()->localScale(), Vector3::one());
    EXPECT_EQ(lamp->transform()->localScale(), Vector3::one());
    EXPECT_EQ(s.directory->SpawnedNames, std::vector<std::string>{"Lamp1"});
}

TEST(PrefabRegistryTest, TheOverlayCameraGoesJustBeforeTheHudCamera) {
    SpawnScene s;
    auto mainObject = GameObject::Create("Main");
    // The tag is what marks this camera as the main one; the overlay is expected below it and in
    // its stack.
    mainObject->set_tag("MainCamera");
    auto main = mainObject->AddComponent<engine::Camera>();
    auto hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
    hud->uiCamera = GameObject::Create("HudCamera")->AddComponent<engine::Camera>();
    GlobalGameState::SetHud(hud);
    auto other = GameObject::Create("Other")->AddComponent<engine::Camera>();
    // Held by reference, so the check after the spawn sees the changed stack and not an old copy.
    auto& stack = render::GetUniversalAdditionalCameraData(main.get())->cameraStack();
    stack = {hud->uiCamera, other};
    auto overlay = GameObject::Create("OverlayPrefab");
    overlay->AddComponent<engine::Camera>();
    s.prefabs->Entries[PrefabRegistry::OverlayCameraName] = overlay;

    const auto camera = OverlayCameraSpawner::Spawn();
    // Later cameras in a stack draw on top. The HUD camera started first and must end last: from
    // {hud, other} it moves to the end, and the overlay goes in just ahead of it.
    EXPECT_EQ(stack, (std::vector<Ref<engine::Camera>>{other, camera, hud->uiCamera}));
    EXPECT_EQ(camera->transform()->parent(), main->transform());
    EXPECT_TRUE(camera->GetComponent<CameraViewportFitter>());
    EXPECT_EQ(s.registry().TryGetObject(PrefabRegistry::OverlayCameraName), Ref<engine::Object>(camera.get()));
    // The spawn has attached a fitter already, so attaching again must find that one and add no
    // second.
    CameraViewportFitter::AttachTo(camera);
    EXPECT_EQ(camera->gameObject()->GetComponents<CameraViewportFitter>().size(), 1u);
}

TEST(PrefabRegistryTest, TheRegisteredVolumeIsGlobalWithAnOverriddenColourAdjustment) {
    SpawnScene s;
    auto prefab = GameObject::Create("VolumePrefab");
    // Set to false so that a global volume after the spawn can only be the work of the spawn.
    prefab->AddComponent<render::Volume>()->set_isGlobal(false);
    s.prefabs->Entries[PrefabRegistry::BattleVolumeName] = prefab;
    const auto volume = PrefabRegistry::SpawnRegisteredVolume();
    // The changes are made on a copy, not on the prefab.
    EXPECT_NE(volume->gameObject(), prefab);
    EXPECT_TRUE(volume->isGlobal());
    render::ColorAdjustments* adjustments = nullptr;
    // The prefab was given no colour adjustment in this test, so the spawn has to provide one. Its
    // saturation counts in blending only while its override state is on.
    ASSERT_TRUE(volume->profile()->TryGet(adjustments));
    EXPECT_TRUE(adjustments->saturation.overrideState());
    // The registry holds the volume component, not its GameObject, so a lookup can be cast to a
    // volume directly.
    EXPECT_EQ(s.registry().TryGetObject(PrefabRegistry::BattleVolumeName), Ref<engine::Object>(volume.get()));
}

TEST(FieldObjectPlacerTest, KindNamesSelectTheirEntries) {
    auto object = GameObject::Create("Placer");
    auto prefabs = object->AddComponent<PrefabRegistry>();
    auto marker = GameObject::Create("Marker"), player = GameObject::Create("Player"),
         stage = GameObject::Create("Stage"), exits = GameObject::Create("Exits");
    prefabs->Entries[PrefabRegistry::FieldMarkerName] = marker;
    prefabs->Entries[PrefabRegistry::PlayerName] = player;
    prefabs->Entries[PrefabRegistry::StageRootName] = stage;
    prefabs->Entries[PrefabRegistry::ExitHubName] = exits;
    auto placer = object->AddComponent<FieldObjectPlacer>();
    auto link = object->AddComponent<FieldObjectPlacerLink>();
    // The placer takes kind names, which it maps to registry entries; Marker, for one, selects the
    // entry stored under FieldMarkerName.
    EXPECT_EQ(placer->GetEntry("Marker"), marker);
    EXPECT_EQ(placer->GetEntry("Player"), player);
    EXPECT_EQ(placer->GetEntry("StageRoot"), stage);
    EXPECT_EQ(placer->GetEntry("ExitHub"), exits);
    // Kind names are case sensitive. An unknown kind is an invalid argument, which callers can
    // tell apart from a known kind whose entry is missing, tested at the end.
    EXPECT_THROW(placer->GetEntry("marker"), std::invalid_argument);

    // The parent is given by kind name as well, so both names go through the same mapping. No
    // rotation is passed, and the copy stands unrotated.
    const auto placed = link->Place("Marker", Vector3(4, 0, 0), "StageRoot");
    EXPECT_EQ(placed->transform()->parent(), stage->transform());
    EXPECT_EQ(placed->transform()->position(), Vector3(4, 0, 0));
    EXPECT_EQ(placed->transform()->rotation(), engine::Quaternion::identity());
    prefabs->Entries.erase(PrefabRegistry::ExitHubName);
    EXPECT_THROW(placer->GetEntry("ExitHub"), std::out_of_range) << "a missing entry fails in the accessor";
}

}  // namespace prefab_registry_test
}  // namespace orvane

// Cloning a component needs its type registered with the engine. The macro stands outside the
// namespaces, so the class is named in full, and the second argument is the name it is registered
// under.
ENGINE_REGISTER_TYPE_NAMED(orvane::prefab_registry_test::SpawnedCharacter, PrefabRegistryTestCharacter)
