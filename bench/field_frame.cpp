// One engine frame of a field scene: the player's character, N computer-controlled characters on a
// floor (each with its behaviour tree - a view-cone test of the player, a state condition and an
// approach whose moves reach the character's motor - its rigid body, ground probe and motor, and
// its animator) and the HUD's name markers over them, for N = 10, 30 and 100. Against a bare loop
// over the same characters doing their motor step (the motor's fixed step and the physics step, as
// many as the frame holds) and their animator update alone. Goals: the frame at 30 characters at
// most 2 times the bare loop; the frame at 100 at most 12 times the frame at 10 (1.2 times the cost
// per character: linear growth). The `share_60hz` counter is the frame's share of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include "BenchAssets.h"
#include "BenchEngine.h"
#include "BenchGoals.h"

#include "addressables/Addressables.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/ai/AiTaskUtil.h"
#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/CommandForwarder.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/markers/CharacterMarkerLayer.h"
#include "ui/hud/markers/CharacterMarkerManager.h"
#include "ui/hud/parts/CharacterMarkerHost.h"

#include "../tests/support/CharacterStubs.h"

#include "bt/BehaviorTree.h"
#include "bt/ExternalBehaviorTree.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationMode.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransformUtility.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

// Frames between two returns of everyone to their start (untimed), so that the crowd never reaches
// the player and piles up.
constexpr int kRoundFrames = 120;
constexpr double k60HzFrame = 1.0 / 60.0;

// A character whose moves (from its tree, through its command forwarder) drive its motor.
class FieldCharacter : public testsupport::RecordingCharacter {
public:
    Ref<MoverCore> Motor;
    void ReceiveMoveInput(const Vector2& input) override {
        if (Motor) Motor->SetMoveInput(Vector3(input.x, 0.0f, input.y));
    }
};

Ref<bt::ExternalBehaviorTree> Tree() {
    static Ref<bt::ExternalBehaviorTree> tree = [] {
        std::string error;
        auto asset = bt::ExternalBehaviorTree::FromJson(Json::parse(orvane_bench::kFieldTree), "field", error);
        if (!asset) return Ref<bt::ExternalBehaviorTree>();
        Object::Keep(asset);
        return Ref<bt::ExternalBehaviorTree>(asset.get());
    }();
    return tree;
}

struct Body {
    Ref<GameObject> root;
    Ref<FieldCharacter> character;
    Ref<Rigidbody> rigidbody;
    Ref<RootMotionBridge> motor;
    Ref<Animator> animator;
    Vector3 start;
};

class Scene {
public:
    explicit Scene(int count) {
        orvane_bench::KindBController();
        Debug::SetConsoleLevel("error");  // each motor warns of the frictionless material it is given
        Player::SetFrameRate(60);
        Time::set_fixedDeltaTime(0.02f);
        Keep(floor_ = GameObject::Create("Floor"));
        floor_->transform()->set_position(Vector3(0, -0.5f, 0));
        floor_->AddComponent<BoxCollider>()->set_size(Vector3(400, 1, 400));

        auto cameraObject = GameObject::Create("Main Camera");
        Keep(cameraObject);
        cameraObject->set_tag("MainCamera");
        cameraObject->transform()->set_position(Vector3(0, 10, -30));
        cameraObject->AddComponent<Camera>();
        auto hudObject = GameObject::Create("Hud");
        Keep(hudObject);
        hud_ = hudObject->AddComponent<HudRoot>();
        auto uiCamera = GameObject::Create("UiCamera");
        Keep(uiCamera);
        hud_->uiCamera = uiCamera->AddComponent<Camera>();
        auto canvasObject = GameObject::Create("HudCanvas");
        ui::EnsureRectTransform(canvasObject.get())->set_sizeDelta(Vector2(1920, 1080));
        canvasObject->transform()->SetParent(hudObject->transform().get(), false);
        hud_->manager = canvasObject->AddComponent<HudPopupSequencer>();
        hud_->manager->canvas = canvasObject->AddComponent<ui::Canvas>();
        canvasObject->SetActive(false);  // the popups' show sequence has no window pool here
        GlobalGameState::SetHud(hud_);
        auto hostObject = GameObject::Create("Markers");
        hostObject->transform()->SetParent(hudObject->transform().get(), false);
        host_ = hostObject->AddComponent<CharacterMarkerHost>();
        layer_ = hostObject->AddComponent<CharacterMarkerLayer>();

        // The field's battle context (no battle runs) and the world pause: the HUD's gameplay gate.
        auto battleObject = GameObject::Create("Battle");
        Keep(battleObject);
        GlobalGameState::SetBattle(battleObject->AddComponent<BattleContext>());
        GlobalGameState::GetWorldPause();
        auto directoryObject = GameObject::Create("Directory");
        Keep(directoryObject);
        directory_ = directoryObject->AddComponent<SceneObjectDirectory>();
        GlobalGameState::SetSceneObjects(directory_);
        auto playerObject = GameObject::Create(PlayerController::ObjectName);
        Keep(playerObject);
        player_ = playerObject->AddComponent<PlayerController>();
        directory_->Registry->RegisterObject(player_, AiTaskUtil::kPlayerObjectName);
        hero_ = MakeBody("Hero", Vector3(40, 0, 0));
        player_->ControlledCharacter = hero_.character;
        player_->ControlledBody = hero_.root->transform();
        Player::Step(1);  // the marker host starts and makes its manager
        host_->hudAvailable = true;

        // The characters stand under one parent, as a field's character root holds them.
        auto crowd = GameObject::Create("Characters");
        Keep(crowd);
        for (int i = 0; i < count; ++i) {
            Body body = MakeBody("Npc" + std::to_string(i),
                                 Vector3(static_cast<float>(i % 10) * 2.0f - 10.0f, 0, static_cast<float>(i / 10) * 2.0f));
            body.root->transform()->SetParent(crowd->transform().get(), true);
            body.root->transform()->set_eulerAngles(Vector3(0, 90, 0));
            auto unit = body.root->GetComponent<StatusSetup>();
            auto forwarder = body.root->AddComponent<CommandForwarder>();
            forwarder->Character = body.character;
            auto tree = body.root->AddComponent<bt::BehaviorTree>();
            tree->SetStartWhenEnabled(false);
            tree->SetExternalBehavior(Tree());
            auto treeSwitch = body.root->AddComponent<BehaviourTreeSwitch>();
            forwarder->SetDriver(treeSwitch);
            forwarder->Rebind();
            tree->SetVariableValue("Target", hero_.root);
            directory_->Registry->RegisterCharacter(body.character, std::to_string(1000 + i));
            // The name marker over it, its window attached as after the scene's first frames.
            auto anchor = GameObject::Create("Anchor");
            anchor->transform()->SetParent(body.root->transform().get(), false);
            anchor->transform()->set_localPosition(Vector3(0, 2, 0));
            body.character->Components->OverheadAnchor = anchor->transform();
            auto contact = GameObject::Create("Contact");
            contact->transform()->SetParent(body.root->transform().get(), false);
            player_->OnOwnContactEnter(contact->AddComponent<SphereCollider>().get());
            auto window = GameObject::Create("Marker" + std::to_string(i));
            ui::EnsureRectTransform(window.get());
            window->transform()->SetParent(hostObject->transform().get(), false);
            host_->manager->markers.emplace(body.character.get(), CharacterMarkerManager::Entry{body.character, window});
            bodies_.push_back(body);
            trees_.push_back(tree);
        }
        layer_->SetMarkers(host_->manager->markers);
        Player::Step(1);
        for (const auto& tree : trees_) tree->EnableBehavior();
        Player::Step(2);
    }
    ~Scene() {
        GlobalGameState::SetSceneObjects({});
        GlobalGameState::SetHud({});
        GlobalGameState::SetBattle({});
        Object::DestroyImmediate(hero_.root.get());
        for (auto& object : kept_) Object::DestroyImmediate(object.get());
        Player::Step(1);
    }

    // Everyone back to the start, at rest.
    void Restart() {
        for (auto* body : All()) {
            body->root->transform()->set_position(body->start);
            body->rigidbody->set_velocity(Vector3::zero());
        }
    }
    std::vector<Body*> All() {
        std::vector<Body*> all{&hero_};
        for (auto& body : bodies_) all.push_back(&body);
        return all;
    }
    bool AllRunning() const {
        for (const auto& tree : trees_)
            if (tree->ExecutionStatus() != bt::TaskStatus::Running) return false;
        return true;
    }
    size_t Markers() const { return host_->manager->markers.size(); }

    std::vector<Body> bodies_;
    Body hero_;

private:
    void Keep(const Ref<GameObject>& object) { kept_.push_back(object); }
    Body MakeBody(const std::string& name, const Vector3& position) {
        Body body;
        body.start = position;
        body.root = GameObject::Create(name);
        body.root->transform()->set_position(position);
        auto capsule = body.root->AddComponent<CapsuleCollider>();
        capsule->set_center(Vector3(0, 1, 0));
        body.rigidbody = body.root->AddComponent<Rigidbody>();
        body.character = body.root->AddComponent<FieldCharacter>();
        body.character->stateId = 0;
        body.root->AddComponent<HitTargetLog>();
        body.root->AddComponent<FootingProbe>();
        body.root->AddComponent<RigidMoverBody>();
        body.motor = body.root->AddComponent<RootMotionBridge>();
        body.character->Motor = body.motor;
        auto model = GameObject::Create(name + "Model");
        model->transform()->SetParent(body.root->transform().get(), false);
        body.animator = model->AddComponent<Animator>();
        body.animator->set_runtimeAnimatorController(orvane_bench::KindBController());
        auto unit = body.root->AddComponent<StatusSetup>();
        unit->Owner = body.character;
        unit->Calculator->SetCharacterId(90000 + static_cast<int>(bodies_.size()));
        unit->Status = std::make_shared<LifeStat>(0, 100, 100);
        unit->Stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = body.motor;
        bundle->ModelAnimator = body.animator;
        bundle->Component = unit;
        body.character->Components = bundle;
        return body;
    }

    Ref<GameObject> floor_;
    Ref<HudRoot> hud_;
    Ref<CharacterMarkerHost> host_;
    Ref<CharacterMarkerLayer> layer_;
    Ref<SceneObjectDirectory> directory_;
    Ref<PlayerController> player_;
    std::vector<Ref<bt::BehaviorTree>> trees_;
    std::vector<Ref<GameObject>> kept_;
};

void BM_FieldFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene(count);
    double seconds = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kRoundFrames == 0) {
            state.PauseTiming();
            scene.Restart();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        Player::Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!scene.AllRunning()) state.SkipWithError("a tree stopped running");
    if (scene.Markers() != static_cast<size_t>(count)) state.SkipWithError("characters lost their markers");
    if (Player::exceptionsCaught() > 0) state.SkipWithError("the frame threw");
    const double perFrame = seconds / static_cast<double>(state.iterations());
    state.counters["share_60hz"] = perFrame / k60HzFrame;
    state.counters["per_character_ns"] = perFrame / count * 1e9;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}

// The same characters: as many motor steps as the frame holds (each body's motor, then the physics
// step), and each animator's update, in a plain loop. The motors keep the move the trees gave them.
void BM_BareLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene(count);
    std::vector<Body*> bodies = scene.All();
    const float fixedStep = Time::fixedDeltaTime();
    const float frameStep = static_cast<float>(k60HzFrame);
    float due = 0;
    int frame = 0;
    Physics::set_simulationMode(SimulationMode::Script);
    for (auto _ : state) {
        if (++frame % kRoundFrames == 0) {
            state.PauseTiming();
            scene.Restart();
            state.ResumeTiming();
        }
        for (due += frameStep; due >= fixedStep; due -= fixedStep) {
            for (Body* body : bodies) body->motor->FixedUpdate();
            Physics::Simulate(fixedStep);
        }
        for (Body* body : bodies) body->animator->Update(frameStep);
    }
    Physics::set_simulationMode(SimulationMode::FixedUpdate);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}

BENCHMARK(BM_FieldFrame)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoop)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

ORVANE_BENCH_GOAL("BM_FieldFrame/30", "BM_BareLoop/30", 2.0);
// Linear growth: ten times the characters at most 1.2 times the cost per character.
ORVANE_BENCH_GOAL("BM_FieldFrame/100", "BM_FieldFrame/10", 12.0);
ORVANE_BENCH_RATIO("BM_FieldFrame/10", "BM_BareLoop/10");
ORVANE_BENCH_RATIO("BM_FieldFrame/100", "BM_BareLoop/100");

}  // namespace

ORVANE_BENCH_MAIN();
