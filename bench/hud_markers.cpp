// The name-marker manager and layer over 100 characters that all qualify (excluded by the player,
// active, under active parents), against a bare loop that projects the same anchors through the main
// camera and the screen-to-rect conversion of the HUD canvas and places a window. Goal: one frame of
// manager and layer over one pass of the bare loop, at most 4.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "BenchGoals.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/markers/CharacterMarkerLayer.h"
#include "ui/hud/markers/CharacterMarkerManager.h"
#include "ui/hud/parts/CharacterMarkerHost.h"

#include "../tests/support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransformUtility.h"

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

// Sets the size of the scene and is also the number of markers that must remain after the timed
// loop.
constexpr int kCharacters = 100;

// Both benchmarks build this same scene, so the full frame and the bare loop work on equal
// characters, anchors and windows. The constructor's order matters: HUD and directory first, then
// one engine step, then the characters, whose windows go into a manager that exists only after
// that step.
class Scene {
public:
    Scene() {
        orvane_bench::StartEngineOnce();
        auto cameraObject = GameObject::Create("Main Camera");
        // Camera::main() finds the camera by this tag. The UI camera below is left untagged, so
        // the bare loop projects through this one.
        cameraObject->set_tag("MainCamera");
        cameraObject->transform()->set_position(Vector3(0, 1, -20));
        cameraObject->AddComponent<Camera>();
        auto hudObject = GameObject::Create("Hud");
        hud_ = hudObject->AddComponent<HudRoot>();
        hud_->uiCamera = GameObject::Create("UiCamera")->AddComponent<Camera>();
        auto canvasObject = GameObject::Create("HudCanvas");
        ui::EnsureRectTransform(canvasObject.get())->set_sizeDelta(Vector2(1920, 1080));
        canvasObject->transform()->SetParent(hudObject->transform().get(), false);
        hud_->manager = canvasObject->AddComponent<HudPopupSequencer>();
        hud_->manager->canvas = canvasObject->AddComponent<ui::Canvas>();
        // The manager's show sequence has no window pool here: it never starts.
        canvasObject->SetActive(false);
        // The HUD here and the directory below are published before the engine step, so both are
        // already in place when the host starts.
        GlobalGameState::SetHud(hud_);
        auto hostObject = GameObject::Create("Markers");
        hostObject->transform()->SetParent(hudObject->transform().get(), false);
        host_ = hostObject->AddComponent<CharacterMarkerHost>();
        layer_ = hostObject->AddComponent<CharacterMarkerLayer>();

        directory_ = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        GlobalGameState::SetSceneObjects(directory_);
        player_ = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
        directory_->Registry->RegisterObject(player_, PlayerController::ObjectName);
        Player::Step(1);  // the host starts: it registers and makes its manager
        host_->hudAvailable = true;

        for (int i = 0; i < kCharacters; ++i) {
            auto group = GameObject::Create("Group" + std::to_string(i));
            auto go = GameObject::Create("Npc" + std::to_string(i));
            go->transform()->SetParent(group->transform().get(), false);
            // Lays the characters out in 5 rows of 20, with x from -10 to 9 and z from 0 to 4, in
            // front of the camera at z = -20. Character 47 gets x = 47 % 20 - 10 = -3 and z = 47 /
            // 20 = 2; the integer division is intended.
            go->transform()->set_position(Vector3(static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20)));
            auto character = go->AddComponent<testsupport::RecordingCharacter>();
            auto component = go->AddComponent<CharacterComponent>();
            // The same number, 1000 to 1099, serves as the id here and, written as text, as the
            // registry key below; change both together.
            component->Calculator->SetCharacterId(1000 + i);
            auto anchor = GameObject::Create("Anchor" + std::to_string(i));
            anchor->transform()->SetParent(go->transform().get(), false);
            // Two units above the character's origin, so the anchor of character 47 is at (-3, 2,
            // 2) in the world. This is the point the bare loop projects.
            anchor->transform()->set_localPosition(Vector3(0, 2, 0));
            character->Components = std::make_shared<CharacterComponentBundle>();
            character->Components->Component = component;
            // The bundle is complete before the character is registered, so a lookup through the
            // registry never meets a character without its anchor.
            character->Components->OverheadAnchor = anchor->transform();
            directory_->Registry->RegisterCharacter(character, std::to_string(1000 + i));
            auto contact = GameObject::Create("Contact" + std::to_string(i));
            contact->transform()->SetParent(go->transform().get(), false);
            // Every character gets a collider of its own, and the player is told directly that it
            // touched it; no physics step is needed for that. The scene reports no contact ending.
            player_->OnOwnContactEnter(contact->AddComponent<SphereCollider>().get());
            // A window of its own already attached, as after the first frames of the scene.
            auto window = GameObject::Create("Marker" + std::to_string(i));
            ui::EnsureRectTransform(window.get());
            window->transform()->SetParent(hostObject->transform().get(), false);
            // Keyed by the raw character pointer, while the entry itself holds the character and
            // its window. Filling the map here keeps the first attachment of windows out of the
            // timed frames.
            host_->manager->markers.emplace(character.get(), CharacterMarkerManager::Entry{character, window});
            // Both lists grow in the same pass, so index i means the same character in each; the
            // bare loop depends on that.
            anchors_.push_back(anchor->transform());
            windows_.push_back(window->transform());
        }
        // Comes after the loop, so the layer is given the map with all the characters in it.
        layer_->SetMarkers(host_->manager->markers);
    }
    // Clears the two globals the constructor set, so that they do not go on referring to this
    // scene's HUD and directory once it has ended.
    ~Scene() {
        GlobalGameState::SetSceneObjects({});
        GlobalGameState::SetHud({});
    }

    Ref<HudRoot> hud_;
    Ref<CharacterMarkerHost> host_;
    Ref<CharacterMarkerLayer> layer_;
    Ref<SceneObjectDirectory> directory_;
    Ref<PlayerController> player_;
    std::vector<Ref<Transform>> anchors_;
    std::vector<Ref<Transform>> windows_;
};

// Calls the manager and the layer directly instead of stepping the engine, so the rest of an
// engine frame is not timed. The manager goes first, so the layer works on the markers of the same
// frame.
void BM_NameMarkersFrame(benchmark::State& state) {
    Scene scene;
    CharacterMarkerManager& manager = *scene.host_->manager;
    for (auto _ : state) {
        manager.Update();
        scene.layer_->Tick();
    }
    // Guards the measurement: a manager that drops markers has less to do and would look faster.
    // With 99 left instead of 100, the run is reported as an error.
    if (manager.markers.size() != static_cast<size_t>(kCharacters)) state.SkipWithError("characters lost their markers");
}

// Takes each anchor from world to screen, from screen to the canvas's local space, and writes the
// result to its window with z = 0. The camera and the canvas rectangle are looked up once before
// the loop, so those lookups are not timed.
void BM_BareProjectionLoop(benchmark::State& state) {
    Scene scene;
    Camera* camera = Camera::main();
    const auto* area = scene.hud_->manager->CanvasRect();
    for (auto _ : state) {
        for (size_t i = 0; i < scene.anchors_.size(); ++i) {
            const Vector3 screen = camera->WorldToScreenPoint(scene.anchors_[i]->position());
            Vector2 local;
            ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, Vector2(screen.x, screen.y),
                                                                         scene.hud_->uiCamera, local);
            scene.windows_[i]->set_localPosition(Vector3(local.x, local.y, 0));
        }
    }
}

BENCHMARK(BM_NameMarkersFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareProjectionLoop)->Unit(benchmark::kMicrosecond);

ORVANE_BENCH_GOAL("BM_NameMarkersFrame", "BM_BareProjectionLoop", 4.0);

}  // namespace

ORVANE_BENCH_MAIN();
