// Fifty computer-controlled characters, each ticking its behaviour tree once a frame: a sequence of
// a view-cone test of the player (looked up in a scene registry of the 50 characters and the
// player), a state condition and an approach that publishes a move into the character's command
// source. Against the same tree shape built of the kit's empty tasks (succeed, succeed, run) on the
// same characters. Goal: ratio (game tasks / empty tasks, per character per frame) of at most 3.
// Two more trees split the cost: the cone alone and the approach alone, each beside empty tasks.
#include <benchmark/benchmark.h>

#include "BenchAssets.h"
#include "BenchEngine.h"
#include "BenchGoals.h"

#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/CommandForwarder.h"
#include "character/status/StatusSetup.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/player/PlayerController.h"
#include "character/ai/AiNavigationController.h"
#include "character/ai/AiTaskUtil.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "../tests/support/CharacterStubs.h"

#include "bt/BehaviorTree.h"
#include "bt/ExternalBehaviorTree.h"
#include "bt/TaskRegistry.h"
#include "engine/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

constexpr int kCharacters = 50;

struct EmptySuccess : bt::Action {};
struct EmptyRunning : bt::Action {
    bt::TaskStatus OnUpdate() override { return bt::TaskStatus::Running; }
};

const bool registered = (bt::TaskRegistry::Register<EmptySuccess>("BenchEmptySuccess"),
                         bt::TaskRegistry::Register<EmptyRunning>("BenchEmptyRunning"), true);

constexpr const char* kEmptyTree = R"({
  "variables": [{"name": "SelfCharacter", "type": "Character"}, {"name": "TargetCharacter", "type": "Character"},
                {"name": "Target", "type": "GameObject"}],
  "root": {"type": "Sequence", "children": [
    {"type": "BenchEmptySuccess"}, {"type": "BenchEmptySuccess"}, {"type": "BenchEmptyRunning"}]}})";


constexpr const char* kConeOnly = R"({
  "variables": [{"name": "SelfCharacter", "type": "Character"}, {"name": "TargetCharacter", "type": "Character"},
                {"name": "Target", "type": "GameObject"}],
  "root": {"type": "Sequence", "children": [
    {"type": "SeesPlayerTask", "fields": {"radius": 100.0, "halfAngle": 90.0}}, {"type": "BenchEmptySuccess"}, {"type": "BenchEmptyRunning"}]}})";
constexpr const char* kMoveOnly = R"({
  "variables": [{"name": "SelfCharacter", "type": "Character"}, {"name": "TargetCharacter", "type": "Character"},
                {"name": "Target", "type": "GameObject"}],
  "root": {"type": "Sequence", "children": [
    {"type": "BenchEmptySuccess"}, {"type": "BenchEmptySuccess"}, {"type": "ApproachSharedTargetTask", "fields": {"target": {"variable": "Target"}, "speed": 1.0}}]}})";

Ref<bt::ExternalBehaviorTree> Tree(const char* json, const char* name) {
    std::string error;
    auto asset = bt::ExternalBehaviorTree::FromJson(Json::parse(json), name, error);
    if (!asset) return {};
    Object::Keep(asset);
    return Ref<bt::ExternalBehaviorTree>(asset.get());
}

// The scene: a registry, the player with its body far ahead, and the characters facing it.
class Scene {
public:
    explicit Scene(const char* json) {
        orvane_bench::StartEngineOnce();
        directory_ = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        auto hero = GameObject::Create("Hero");
        hero->transform()->set_position(Vector3(60, 0, 0));
        auto player = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
        player->ControlledBody = hero->transform();
        // The tasks read its body only; it has no character to scan interactions for.
        player->set_enabled(false);
        hero_ = hero;
        player_ = player;
        directory_->Registry->RegisterObject(player, AiTaskUtil::kPlayerObjectName);
        const auto asset = Tree(json, "bench");
        for (int i = 0; i < kCharacters; ++i) {
            auto go = GameObject::Create("Npc" + std::to_string(i));
            go->transform()->set_position(Vector3(0, 0, static_cast<float>(i)));
            go->transform()->set_eulerAngles(Vector3(0, 90, 0));
            auto character = go->AddComponent<testsupport::RecordingCharacter>();
            character->stateId = 0;
            go->AddComponent<HitTargetLog>();
            auto unit = go->AddComponent<StatusSetup>();
            unit->Calculator->SetCharacterId(1000 + i);
            character->Components = std::make_shared<CharacterComponentBundle>();
            character->Components->Component = unit;
            auto forwarder = go->AddComponent<CommandForwarder>();
            forwarder->Character = character;
            auto tree = go->AddComponent<bt::BehaviorTree>();
            tree->SetStartWhenEnabled(false);
            tree->SetExternalBehavior(asset);
            auto treeSwitch = go->AddComponent<BehaviourTreeSwitch>();
            forwarder->SetDriver(treeSwitch);
            forwarder->Rebind();
            tree->SetVariableValue("Target", hero);
            directory_->Registry->RegisterCharacter(character, std::to_string(1000 + i));
            characters_.push_back(character);
            trees_.push_back(tree);
        }
        Player::Step(1);
        for (const auto& tree : trees_) tree->EnableBehavior();
    }
    ~Scene() {
        for (const auto& tree : trees_) Object::DestroyImmediate(tree->gameObject().get());
        GlobalGameState::SetSceneObjects({});
        Object::DestroyImmediate(directory_->gameObject().get());
        Object::DestroyImmediate(player_->gameObject().get());
        Object::DestroyImmediate(hero_.get());
    }
    void Tick() const {
        for (const auto& tree : trees_) tree->Update();
        // The recorded moves are the stub's, not the road's: keep them from growing.
        for (const auto& character : characters_) character->moves.clear();
    }
    bool AllRunning() const {
        for (const auto& tree : trees_)
            if (tree->ExecutionStatus() != bt::TaskStatus::Running) return false;
        return true;
    }

private:
    Ref<SceneObjectDirectory> directory_;
    Ref<GameObject> hero_;
    Ref<PlayerController> player_;
    std::vector<Ref<testsupport::RecordingCharacter>> characters_;
    std::vector<Ref<bt::BehaviorTree>> trees_;
};

void Run(benchmark::State& state, const char* json) {
    Scene scene(json);
    for (auto _ : state) scene.Tick();
    if (!scene.AllRunning()) state.SkipWithError("a tree stopped running");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCharacters);
}

void BM_AiTreeTick(benchmark::State& state) { Run(state, orvane_bench::kFieldTree); }
void BM_EmptyTreeTick(benchmark::State& state) { Run(state, kEmptyTree); }

void BM_Cone(benchmark::State& state) { Run(state, kConeOnly); }
void BM_Move(benchmark::State& state) { Run(state, kMoveOnly); }
BENCHMARK(BM_Cone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AiTreeTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyTreeTick)->Unit(benchmark::kMicrosecond);

ORVANE_BENCH_GOAL("BM_AiTreeTick", "BM_EmptyTreeTick", 3.0);
// Where the time goes: the cone alone and the approach alone, each with two empty tasks.
ORVANE_BENCH_RATIO("BM_Cone", "BM_EmptyTreeTick");
ORVANE_BENCH_RATIO("BM_Move", "BM_EmptyTreeTick");

}  // namespace

ORVANE_BENCH_MAIN();
