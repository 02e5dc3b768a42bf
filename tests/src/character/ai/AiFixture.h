#pragma once
// Computer-controlled characters in a small scene: each carries a character that walks by the move
// input it receives, its hit log, unit component, AI controller, navigation agent and obstacle, and
// a command forwarder; the scene has a registry of named objects and a navigation mesh.
#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/CommandForwarder.h"
#include "character/status/StatusSetup.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/ai/AiNavigationController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "gameplay/stats/CharacterStats.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/areas/AreaVolumeRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "support/CharacterStubs.h"
#include "support/GameStateFixture.h"

#include "bt/BehaviorTree.h"
#include "bt/Task.h"
#include "engine/Engine.h"
#include "engine/ai/NavMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace aitest {

using namespace engine;
using namespace orvane;

// Walks along its last move input (x is world X, y world Z) at one unit per second per unit of input.
class WalkingCharacter : public testsupport::RecordingCharacter {
public:
    Vector2 move;
    void ReceiveMoveInput(const Vector2& input) override {
        RecordingCharacter::ReceiveMoveInput(input);
        move = input;
    }
    void Update() override {
        transform()->set_position(transform()->position() + Vector3(move.x, 0.0f, move.y) * Time::deltaTime());
    }
};

struct Npc {
    Ref<GameObject> object;
    Ref<WalkingCharacter> character;
    Ref<HitTargetLog> log;
    Ref<StatusSetup> unit;
    Ref<NavMeshAgent> agent;
    Ref<NavMeshObstacle> obstacle;
    Ref<AiNavigationController> controller;
    Ref<CommandForwarder> forwarder;

    Npc(const std::string& name, const Vector3& position, int64_t id, bool withController = true) {
        object = GameObject::Create(name);
        object->transform()->set_position(position);
        character = object->AddComponent<WalkingCharacter>();
        log = object->AddComponent<HitTargetLog>();
        unit = object->AddComponent<StatusSetup>();
        unit->Owner = character;
        unit->Calculator->SetCharacterId(id);
        unit->Status = std::make_shared<LifeStat>(0, 100, 100);
        unit->Stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        character->Components = std::make_shared<CharacterComponentBundle>();
        character->Components->Component = unit;
        forwarder = object->AddComponent<CommandForwarder>();
        forwarder->Character = character;
        if (!withController) return;
        agent = object->AddComponent<NavMeshAgent>();
        agent->set_enabled(false);
        obstacle = object->AddComponent<NavMeshObstacle>();
        controller = object->AddComponent<AiNavigationController>();
        controller->Character = character;
        controller->Agent = agent;
        controller->Obstacle = obstacle;
        unit->AiController = controller;
    }
    // A tree component and switch that drive the character (the tree does not run by itself).
    Ref<BehaviourTreeSwitch> DriveBySwitch() const {
        auto treeSwitch = object->GetComponent<BehaviourTreeSwitch>();
        if (!treeSwitch) treeSwitch = object->AddComponent<BehaviourTreeSwitch>();
        forwarder->SetDriver(treeSwitch);
        forwarder->Rebind();
        return treeSwitch;
    }
    void Clear() const {
        character->commands.clear();
        character->moves.clear();
    }
    Vector3 Position() const { return object->transform()->position(); }
};

class AiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Player::SetFrameRate(60);
        AreaVolumeRegistry::Clear();
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    }
    void TearDown() override {
        AreaVolumeRegistry::Clear();
        GlobalGameState::SetBattle({});
        GlobalGameState::SetSceneObjects({});
    }
    static void Frame(int frames = 1) { Player::Step(frames); }
    SceneNamedObjectRegistry& Registry() const { return *directory->Registry; }
    void Register(const Npc& npc, const std::string& name) const { Registry().RegisterCharacter(npc.character, name); }
    // A battle context that is the scene's (its start registers it).
    Ref<BattleContext> MakeBattle() const {
        auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        GlobalGameState::SetBattle(battle);
        return battle;
    }
    static void BuildFloor() {
        ASSERT_TRUE(NavMesh::Build({NavMeshBuildSource::Box(Vector3(0, -0.5f, 0), Vector3(40, 1, 40))}));
    }

    // A task of the game made for the object, awake.
    template <class T>
    static std::unique_ptr<T> MakeTask(const Npc& npc) {
        auto task = std::make_unique<T>();
        task->Attach(nullptr, npc.object, "task");
        task->OnAwake();
        return task;
    }

    Ref<SceneObjectDirectory> directory;
};

}  // namespace aitest
