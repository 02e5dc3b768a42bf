/*
 * Builds a complete character around a small state machine and records what reaches its states and
 * modules. A command handled by a TestState is written to the journal and, unless filtered, sent
 * to the machine as an event, where TestKind's transitions choose the next state. States and
 * modules write to the same journal, so a test can read the order of hooks across both. Rig
 * assembles the objects, fills the component bundle, and then sets up the character and its states
 * in that order; whatever affects the machine's construction belongs in its beforeSetup callback.
 */
#pragma once
// A character kind on FsmCharacter with a few recording action states, and a character object with
// every part the framework reaches.
#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "character/machine/FsmCharacter.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/status/StateFlagTimer.h"
#include "character/modules/StateModule.h"
#include "gameplay/ActorView.h"
#include "gameplay/stats/CharacterStats.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "rendering/highlight/HighlightEffect.h"
#include "support/CharacterStubs.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fsmtest {

using namespace engine;
using namespace orvane;

// An inline function with a local static gives one journal for the whole program, even if several
// test files include this header. Nothing here empties it, so a test that compares the full
// contents has to clear it first.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A module that writes each of its hooks into the journal as "<name>.<hook>".
class RecordingModule : public StateModule {
public:
    explicit RecordingModule(std::string name) : name_(std::move(name)) {}
    void OnNewCommand(int32_t c) override { Log("NewCommand" + std::to_string(c)); }
    void OnCommand(int32_t c) override { Log("Command" + std::to_string(c)); }
    void OnMoveInput(const Vector2&) override { Log("MoveInput"); }
    void OnStateContinued() override { Log("Continued"); }
    void OnEnter() override { Log("Enter"); }
    void OnUpdate() override { Log("Update"); }
    void OnExit() override { Log("Exit"); }
    void OnRelayEvent1(const std::any&) override { Log("Relay1"); }
    void OnRelayEvent4(const std::any&) override { Log("Relay4"); }
    void OnRelayTick2() override { Log("Tick2"); }
    void OnAnimatorState(const AnimatorStateInfo&) override { Log("Animator"); }
    void OnRelayEvent5(const std::any&) override { Log("Relay5"); }

private:
    // With the name m0, the enter hook gives "m0.Enter". The state's id is not part of the entry,
    // so modules of two states with the same index look alike.
    void Log(const std::string& hook) { Journal().push_back(name_ + "." + hook); }
    std::string name_;
};

// Runs a module's per-frame hook in every frame update.
class ModuleDriver : public MonoBehaviour {
public:
    // Not owned. The module must outlive this component or the pointer must be reset to null,
    // which makes Update do nothing.
    IStateModule* module = nullptr;
    void Update() override {
        if (module) module->OnUpdate();
    }
};

// Declared early because the states take TestKind as their owner type while TestKind names the
// states in its transitions. It is incomplete until its own definition below.
class TestKind;

// A state of TestKind: its id, optional recording modules, and its hooks in the journal as "<Id>.<hook>".
template <int32_t Id, int32_t ModuleCount = 0, int32_t Variant = 0>
class TestState : public CharacterState<TestKind> {
public:
    int32_t StateId() const override { return Id; }
    // The variant tells two states with one id apart in the journal: Attack22 logs as "22",
    // Chain22 as "22v1".
    std::string Label() const { return std::to_string(Id) + (Variant ? "v" + std::to_string(Variant) : ""); }

protected:
    void CreateModules(Modules& modules) override {
        // Modules are named by their index, so Idle, with a ModuleCount of 2, gets m0 and m1.
        for (int32_t i = 0; i < ModuleCount; ++i) modules.push_back(std::make_unique<RecordingModule>("m" + std::to_string(i)));
    }
    void OnNewCommand(int32_t c) override { Log("NewCommand" + std::to_string(c)); }
    // Only declared here: the body reads a member of TestKind, which is not yet a complete type at
    // this point.
    void HandleCommand(int32_t c) override;
    void HandleMoveInput(const Vector2&) override { Log("MoveInput"); }
    void OnStateContinued() override { Log("Continued"); }
    void OnAnimatorState(const AnimatorStateInfo&) override { Log("Animator"); }
    void OnEnter() override { Log("Enter"); }
    void OnUpdate() override { Log("Update"); }
    void OnExit() override { Log("Exit"); }
    void OnRelayEvent1(const std::any&) override { Log("Relay1"); }
    void OnRelayTick2() override { Log("Tick2"); }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override { Log("Hit"); }
    void Log(const std::string& hook) { Journal().push_back(Label() + "." + hook); }
};

using Idle = TestState<9, 2>;
using Attack22 = TestState<22>;
using Attack23 = TestState<23>;
using Attack24 = TestState<24>;
using Attack25 = TestState<25>;
using Chain22 = TestState<22, 0, 1>;
using Collapse = TestState<72>;
using NoModules = TestState<30>;

// The character kind: commands lead into the state of their id (unless filterCommands), 9 back to
// idle from anywhere, 73 to the collapse; ChainA -> 22 (Chain22) for the same-id chain.
class TestKind : public testsupport::CharacterStubs<FsmCharacter<TestKind>> {
public:
    // Set to true, commands are still logged by the state but are not sent to the machine, so they
    // cause no transition.
    bool filterCommands = false;
    int32_t profileChanges = 0;
    int32_t pauseCalls = 0;
    // Copies of the arguments of one hit call, kept in order of arrival so a test can check who
    // attacked and by how much.
    struct Impulse {
        Ref<CharacterBase> attacker;
        int32_t amount;
    };
    struct Knockback {
        Ref<CharacterBase> attacker;
        float speed, direction;
        int32_t amount;
    };
    std::vector<Impulse> impulses;
    std::vector<Knockback> knockbacks;
    // Adds transitions while the machine is being built, so assigning it later has no effect on
    // that machine. Rig's beforeSetup callback runs early enough.
    std::function<void(Machine&)> extraTransitions;

    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}

protected:
    TestKind& GetMachineOwner() override { return *this; }
    // An event usually carries the id of the state it leads to, but 31 enters Chain22, whose id is
    // 22 again, and 73 enters the state with id 72. The attacks form a chain: 22 is accepted from
    // Idle, 23 from Attack22 and 24 from Attack23. Extra transitions come after the fixed ones and
    // before the start state is chosen.
    void BuildStateMachine(Machine& machine, bool) override {
        machine.AddTransition<Idle, Attack22>(ToEvent(22));
        machine.AddTransition<Attack22, Attack23>(ToEvent(23));
        machine.AddTransition<Attack23, Attack24>(ToEvent(24));
        machine.AddTransition<Idle, Attack25>(ToEvent(25));
        machine.AddTransition<Idle, NoModules>(ToEvent(30));
        machine.AddTransition<Attack22, Chain22>(ToEvent(31));
        machine.AddAnyTransition<Idle>(ToEvent(9));
        machine.AddAnyTransition<Collapse>(ToEvent(73));
        if (extraTransitions) extraTransitions(machine);
        machine.SetStartState<Idle>();
    }
    void OnHighlightProfileChanging() override { ++profileChanges; }
    void OnPauseChanged() override { ++pauseCalls; }
    void ApplyHitImpulse(TestKind&, const Ref<CharacterBase>& attacker, const AttackSpec&, int32_t amount) override {
        impulses.push_back({attacker, amount});
    }
    void ApplyHitKnockback(TestKind&, const Ref<CharacterBase>& attacker, float speed, float direction,
                           int32_t amount) override {
        knockbacks.push_back({attacker, speed, direction, amount});
    }
};

// Logs before sending, so "9.Command22" precedes whatever the transition to Attack22 writes. The
// entry appears for filtered commands as well, which lets a test see that a command arrived and
// was held back.
template <int32_t Id, int32_t ModuleCount, int32_t Variant>
void TestState<Id, ModuleCount, Variant>::HandleCommand(int32_t c) {
    Log("Command" + std::to_string(c));
    if (!Owner().filterCommands) Machine().SendEvent(ToEvent(c));
}

// Loads the bundled character controller once per process.
inline Ref<RuntimeAnimatorController> CharacterController() {
    // The initialiser of a local static runs on the first call, so later rigs skip the loading.
    // Inside it the data path must come first, since the catalogue and the controller are found
    // through it. Rigs share the resulting controller, so a change made to it by one test would
    // show in the others.
    static Ref<RuntimeAnimatorController> controller = [] {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Character")
            .WaitForCompletion();
    }();
    return controller;
}

// A TestKind character object: root (rigid body, character, hit log, motor on a RootMotionBridge,
// parameter component with life, stamina, profiles, highlight and box collider, state timer) and a
// model child with the animator and the event relay. Set up and its states initialised.
struct Rig {
    Ref<GameObject> root;
    Ref<TestKind> character;
    Ref<HitTargetLog> log;
    Ref<RootMotionBridge> motor;
    Ref<Animator> animator;
    Ref<GroundSurfaceEffects> relay;
    Ref<StatusSetup> parameters;
    Ref<HighlightEffect> highlight;
    // The character's view: its highlight and sound player.
    Ref<ActorView> view;
    Ref<StateFlagTimer> timer;
    std::shared_ptr<LifeStat> life;
    std::shared_ptr<StaminaStat> stamina;
    std::vector<Ref<HighlightProfile>> profiles;

    // The order matters. Components are created before the references to them are filled in, the
    // bundle is attached before beforeSetup so the callback can reach every part, and Setup
    // precedes InitializeStates. With player set, the root is tagged before any component is
    // added.
    explicit Rig(const std::string& name, const Vector3& position = Vector3::zero(), bool player = false,
                 std::function<void(TestKind&)> beforeSetup = nullptr) {
        // Repeated for each rig because CharacterController sets the path on its first call and
        // not again.
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        root = GameObject::Create(name);
        if (player) root->set_tag(CharacterBase::kPlayerSideTag);
        root->transform()->set_position(position);
        root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
        auto rb = root->AddComponent<Rigidbody>();
        // There is no ground in the rig, so gravity would pull the character away from the
        // position the test gave it.
        rb->set_useGravity(false);
        character = root->AddComponent<TestKind>();
        log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        // The bundle needs the motor, but it starts disabled; a test that wants it to run has to
        // enable it.
        motor->set_enabled(false);
        auto modelObject = GameObject::Create(name + "Model");
        // Passing false keeps the local transform, so the model takes on the root's position and
        // its yaw of 90.
        modelObject->transform()->SetParent(root->transform().get(), false);
        animator = modelObject->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(CharacterController());
        relay = modelObject->AddComponent<GroundSurfaceEffects>();
        parameters = root->AddComponent<StatusSetup>();
        parameters->Owner = character;
        life = std::make_shared<LifeStat>(0, 100, 100);
        stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        parameters->Status = life;
        parameters->Stamina = stamina;
        parameters->RewardRange = std::make_shared<BodyGaugeStat>(0, 1000, 0);
        parameters->EventRelay = relay;
        parameters->Animation = root->AddComponent<CharacterAnimation>();
        highlight = root->AddComponent<HighlightEffect>();
        view = root->AddComponent<ActorView>();
        view->Highlight = highlight;
        for (int i = 0; i < 5; ++i) {
            profiles.push_back(ScriptableObject::CreateInstance<HighlightProfile>());
            // profiles[i] and slot i refer to the same object, so a test can find out which slot
            // was applied by comparing references.
            parameters->HighlightProfiles[static_cast<size_t>(i)] = profiles.back();
        }
        auto boxObject = GameObject::Create(name + "Box");
        boxObject->transform()->SetParent(root->transform().get(), false);
        parameters->BoxCollider = boxObject->AddComponent<BoxCollider>();
        // The offset is in the box's local space, which turns with the root. At yaw 90 local +x
        // points along world -z, so the centre lies at the root's position plus (0, 1, -0.5).
        parameters->BoxCollider->set_center(Vector3(0.5f, 1.0f, 0.0f));
        timer = root->AddComponent<StateFlagTimer>();
        timer->OwnerStatus = parameters;
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = parameters;
        character->Components = bundle;
        if (beforeSetup) beforeSetup(*character);
        character->Setup(1, 0, false, false);
        character->InitializeStates();
        // A zero-length update evaluates the animator without advancing time, so its current state
        // can be read before the first frame.
        animator->Update(0.0f);
    }

    // Dereferences without a check, so it relies on the machine that the constructor has had
    // built.
    TestKind::Machine& Machine() const { return *character->GetMachine(); }
};

}  // namespace fsmtest
