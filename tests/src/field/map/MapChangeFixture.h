/*
 * Prepares a private content folder and a started field map, so that tests can drive real map
 * changes frame by frame. SetUp writes the scenes, catalog and map table, points the engine at
 * them and loads the village scene. A test then calls Build for the field objects, triggers a
 * change and steps frames until a condition holds. The objects find each other through the scene
 * registry and the global state, so Build registers and links them before the first frame.
 * TearDown lets the background saves finish before it deletes the folder.
 */
#pragma once
// Two small field maps built in code around a content folder of their own: the scene director, one
// scene per map look, a map table (village 1 and forest 3, a sub-area well 2, the side-dependent pair
// 7 and 10), and per map the scene registry, the battle tables' map lookup, the area's points, the
// map graph with its switch panel, the player (a soul that walks along its move input) and the exit
// hub with its map controller.
#include "boot/scenes/SceneDirector.h"
#include "character/ai/AiNavigationController.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "boot/scenes/MapGraphHost.h"
#include "field/area/FieldSwitchPanel.h"
#include "field/map/AreaBounds.h"
#include "field/map/ExitTriggerSet.h"
#include "field/map/MapController.h"
#include "field/map/MapExitHub.h"
#include "field/map/MapInfoHolder.h"
#include "field/map/SpawnPoint.h"
#include "field/map/SpawnPoints.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "input/InputHub.h"
#include "masterdata/tables/MapData.h"
#include "presentation/events/EventScriptLauncher.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "save/GameSaveData.h"
#include "src/masterdata/Catalogs.h"
#include "support/CharacterStubs.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serialization/SceneFile.h"
#include "task/ThreadPool.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace orvane {
namespace map_change_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// The player's soul: walks at its speed along the last move input it was given.
class Walker : public testsupport::RecordingCharacter {
public:
    // In units per second. At 60 frames a second a full input moves the soul 4 / 60, about 0.067
    // units a frame, so a gate 4 units away takes about one second.
    float speed = 4.0f;
    // Kept until the next input arrives, so the soul walks on until it is given a zero vector.
    Vector2 input;

    void ReceiveMoveInput(const Vector2& v) override {
        // The base keeps its record of the inputs, which tests read as moves.
        RecordingCharacter::ReceiveMoveInput(v);
        input = v;
    }
    void Update() override {
        // The input's y becomes movement along z. Its length is not normalised, so a shorter input
        // walks slower.
        transform()->set_position(transform()->position() +
                                  Vector3(input.x, 0.0f, input.y) * (speed * engine::Time::deltaTime()));
    }
};

// One spawn point in short form, for brace lists in the tests. Kind 0 is a walk-out exit and 2 an
// arrival point; id is the map at the other side. The village's {0, 3, {4, 0, 0}, {6, 0}} is thus
// an exit to map 3 at x = 4.
struct PointSpec {
    int32_t kind;
    int32_t id;
    Vector3 position;
    Vector2 gate;
    // Last and with a default, so a spec can leave it out.
    bool isDefault = false;
};

inline masterdata::MapDataT Map(int32_t id, std::string scene, std::string alt, bool subArea) {
    masterdata::MapDataT row;
    row.Id = id, row.Name = "Map" + std::to_string(id), row.IsSubArea = subArea;
    row.SceneName = std::move(scene), row.SceneNameAlt = std::move(alt);
    return row;
}

// One map's field objects in the active scene.
struct Field {
    Ref<SceneObjectDirectory> directory;
    Ref<AreaBounds> bounds;
    std::vector<Ref<SpawnPoint>> points;
    Ref<PlayerController> player;
    Ref<Walker> soul;
    Ref<MapExitHub> hub;
    Ref<MapController> controller;
    Ref<MapGraphHost> graph;

    // Makes a new view on each call, over the same bounds.
    std::shared_ptr<SpawnPoints> View() const { return std::make_shared<SpawnPoints>(bounds); }
};

class MapChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep the folders of tests running side by side apart.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-map-change-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by a broken-off run may carry the same
        // name.
        std::filesystem::remove_all(root_);
        const std::filesystem::path bundled = ORVANE_TEST_CONTENT;
        // Copied, not linked, so a test cannot change the bundled files. A missing one throws here
        // and fails the set-up.
        for (const char* file : {"boot/SceneDirector.json", "resources/Boot/SceneDirector.json", "animators/Transition.json",
                                 "localization/settings.json"}) {
            std::filesystem::create_directories((root_ / file).parent_path());
            std::filesystem::copy_file(bundled / file, root_ / file);
        }
        // Has to be in place before Addressables is initialised below. The file paths are relative
        // to the content folder.
        Write("catalog.json", R"({"entries": [
          {"address": "Boot/SceneDirector", "type": "GameObject", "file": "boot/SceneDirector.json"},
          {"address": "Animators/Transition", "type": "RuntimeAnimatorController", "file": "animators/Transition.json"}
        ]})");
        // Each scene holds a single object named like the scene; the field objects come later from
        // Build.
        for (const char* scene : {"Village_Day", "Village_Night", "Forest_Day", "Forest_Night", "Well", "Seven", "Ten"})
            Write(std::string("scenes/") + scene + ".json", std::string(R"({"objects": [{"name": ")") + scene + R"("}]})");
        std::filesystem::create_directories(root_ / "tables");
        // Maps 1 and 3 have a day and a night scene. The sub-areas name one scene for both looks,
        // so the time of day does not change where they lead.
        mdtest::WriteFile(root_ / "tables/MapData.bytes",
                          mdtest::ListBytes<MapData>({Map(1, "Village_Day", "Village_Night", false),
                                                      Map(2, "Well", "Well", true), Map(3, "Forest_Day", "Forest_Night", false),
                                                      Map(7, "Seven", "Seven", true), Map(10, "Ten", "Ten", true)}));
        // The engine is pointed at the folder before the scene loader, the catalog and the first
        // scene are used.
        engine::Application::SetDataPath(root_);
        engine::Application::SetPersistentDataPath(root_ / "data");
        std::filesystem::create_directories(root_ / "data");
        engine::SceneFile::Install();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("MapData.bytes")})}));
        // Fixes the length of a frame, so frame counts stand for times: the default limit of 900
        // frames is 15 seconds.
        engine::Player::SetFrameRate(60);
        engine::SceneManager::LoadScene("Village_Day");
        GameState::CurrentSave = std::make_shared<GameSaveData>(0);
        // A map change advances the phase count once.
        GameState::TextTableA[GameState::PhaseKey] = GameState::SetMark;
        InputHub::ResetForTests();
        // Drops what the set-up logged, so tests that look at the log see only their own messages.
        engine::Debug::ClearCaptured();
    }
    void TearDown() override {
        // The saves of the trips write on a worker.
        task::ThreadPool::WaitIdle(std::chrono::seconds(10));
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Binary mode writes the text unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The field objects of a map in the active scene, the soul standing at soulAt; started.
    static Field Build(const std::vector<PointSpec>& specs, Vector3 soulAt) {
        Field f;
        // Comes first, because the map graph, the player and the hub are entered in its registry
        // further down.
        f.directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        auto services = GameObject::Create("FieldServices");
        services->AddComponent<MapInfoHolder>();
        services->AddComponent<BattleTableLookup>();
        for (const PointSpec& s : specs) {
            auto object = GameObject::Create("Point");
            object->transform()->set_position(s.position);
            auto point = object->AddComponent<SpawnPoint>();
            point->Area = object->AddComponent<engine::BoxCollider>();
            point->Area->set_size(Vector3(1, 2, 4));
            point->Kind = s.kind, point->Id = s.id, point->GateOrder = s.gate, point->IsDefault = s.isDefault;
            f.points.push_back(point);
        }
        f.bounds = GameObject::Create("AreaBounds")->AddComponent<AreaBounds>();
        // Copies the list: a point added to f.points later does not reach the bounds.
        f.bounds->Points = f.points;

        auto graphObject = GameObject::Create("MapGraph");
        auto panel = graphObject->AddComponent<FieldSwitchPanel>();
        f.graph = graphObject->AddComponent<MapGraphHost>();
        // The host does not look for the panel; the global map graph has none until it is set
        // here.
        f.graph->SwitchPanel = panel;
        f.graph->ScriptLauncher = graphObject->AddComponent<EventScriptLauncher>();
        f.directory->Registry->RegisterObject(graphObject, MapController::MapGraphName);

        auto playerObject = GameObject::Create(PlayerController::ObjectName);
        f.player = playerObject->AddComponent<PlayerController>();
        auto soulObject = GameObject::Create("Soul");
        soulObject->set_tag(MapController::PlayerTag);
        soulObject->transform()->set_position(soulAt);
        f.soul = soulObject->AddComponent<Walker>();
        // Links the player to the soul, the object that is moved. The registry gets the player,
        // not the soul.
        f.player->Partner = f.soul;
        f.directory->Registry->RegisterObject(f.player, PlayerController::ObjectName);

        auto hubObject = GameObject::Create(IGameObjectList::HubObjectName);
        hubObject->AddComponent<ExitTriggerSet>();
        f.controller = hubObject->AddComponent<MapController>();
        f.hub = hubObject->AddComponent<MapExitHub>();
        f.directory->Registry->RegisterObject(hubObject, IGameObjectList::HubObjectName);
        // One frame starts the components, only now that the points, links and registrations are
        // complete. Stepping earlier would start some of them half wired.
        engine::Player::Step();
        return f;
    }

    // A registered party member with a status set-up and navigation (flags on).
    static Ref<Walker> PartyMember(const Field& f, const std::string& name, bool withStatus = true) {
        auto object = GameObject::Create(name);
        auto member = object->AddComponent<Walker>();
        // Without a status the member has neither a component bundle nor navigation, which lets a
        // test cover a character that lacks both.
        if (withStatus) {
            auto setup = object->AddComponent<StatusSetup>();
            setup->AiController = object->AddComponent<AiNavigationController>();
            // Switched on, so that a test can see a map change turn it off.
            setup->AiController->SetControlFlags(true);
            member->Components = std::make_shared<CharacterComponentBundle>();
            member->Components->Component = Ref<CharacterComponent>(setup.get());
        }
        f.directory->Registry->RegisterCharacter(member, name);
        return member;
    }
    static bool NavigationOn(const Ref<Walker>& member) {
        // Only for members made with a status; the others have no navigation component to ask.
        return member->GetComponent<AiNavigationController>()->GetControlFlags();
    }

    static bool Locked() { return InputHub::HasLock(MapController::TravelLock); }
    // Steps until done holds or the frames run out. The result tells which, so callers should
    // assert it.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 900) {
        return engine::Player::RunUntil(done, maxFrames);
    }
    // The director is also idle before a switch has begun, so the change has to be under way when
    // this is called.
    static bool StepUntilIdle(int maxFrames = 900) {
        return StepUntil([] { return !SceneDirector::Instance()->IsBusy(); }, maxFrames);
    }

    std::filesystem::path root_;
    // Held for the whole test, so the map table stays available during the trips.
    engine::Ref<MasterDataHost> host_;
};

}  // namespace map_change_test
}  // namespace orvane
