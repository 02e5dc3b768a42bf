// A character frame on a machine of 200 action states, each with five state modules: a switching
// SendEvent and the Update that exits the old state and enters the next, then the next state's own
// Update. Against a bare loop of the same calls on plain objects: the modules' and the states' hooks
// of that frame, and its two reads of the animator state, which the hooks are given. Goal: ratio
// (machine / bare loop, per frame) of at most 3.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "character/machine/FsmCharacter.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/modules/StateModule.h"
#include "gameplay/stats/CharacterStats.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"

#include "../tests/support/CharacterStubs.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

constexpr int kStates = 200;
constexpr int kModules = 5;
constexpr int kRoundFrames = 200;

int64_t sink = 0;

// What each module and state does in a hook: count it.
class CountingModule : public StateModule {
public:
    void OnEnter() override { ++sink; }
    void OnUpdate() override { ++sink; }
    void OnExit() override { ++sink; }
    void OnStateContinued() override { ++sink; }
    void OnAnimatorState(const AnimatorStateInfo& info) override { sink += info.shortNameHash() & 1; }
};

class BenchKind;

template <int N>
class BenchState : public CharacterState<BenchKind> {
public:
    int32_t StateId() const override { return N % CharacterEventCount; }

protected:
    void CreateModules(Modules& modules) override {
        for (int i = 0; i < kModules; ++i) modules.push_back(std::make_unique<CountingModule>());
    }
    void OnEnter() override { ++sink; }
    void OnUpdate() override { ++sink; }
    void OnExit() override { ++sink; }
    void OnStateContinued() override { ++sink; }
    void OnAnimatorState(const AnimatorStateInfo& info) override { sink += info.shortNameHash() & 1; }
};

// Event 1 leads from each state to the next, round the ring.
template <int... N>
void RegisterRing(FsmCharacter<BenchKind>::Machine& machine, std::integer_sequence<int, N...>) {
    (machine.AddTransition<BenchState<N>, BenchState<(N + 1) % kStates>>(ToEvent(1)), ...);
}

class BenchKind : public testsupport::CharacterStubs<FsmCharacter<BenchKind>> {
public:
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
    // Kept, as the game's kinds keep their parts.
    Ref<HitTargetLog> HitLog() override { return log; }
    Ref<HitTargetLog> log;

protected:
    BenchKind& GetMachineOwner() override { return *this; }
    void BuildStateMachine(Machine& machine, bool) override {
        RegisterRing(machine, std::make_integer_sequence<int, kStates>());
        machine.SetStartState<BenchState<0>>();
    }
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(BenchKind&, const Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(BenchKind&, const Ref<CharacterBase>&, float, float, int32_t) override {}
};

// The character object with the parts the action-state base reaches.
struct Character {
    Ref<GameObject> root;
    Ref<BenchKind> kind;

    Character() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        auto controller =
            addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Character").WaitForCompletion();
        root = GameObject::Create("Bench");
        root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        kind = root->AddComponent<BenchKind>();
        kind->log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        root->AddComponent<RigidMoverBody>();
        auto motor = root->AddComponent<RootMotionBridge>();
        motor->set_enabled(false);
        auto model = GameObject::Create("BenchModel");
        model->transform()->SetParent(root->transform().get(), false);
        auto animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        auto parameters = root->AddComponent<StatusSetup>();
        parameters->EventRelay = model->AddComponent<GroundSurfaceEffects>();
        parameters->Animation = root->AddComponent<CharacterAnimation>();
        parameters->Status = std::make_shared<LifeStat>(0, 100, 100);
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = parameters;
        kind->Components = bundle;
        kind->set_enabled(false);  // the benchmark drives the machine itself
        kind->Setup(1, 0, false, false);
        kind->InitializeStates();
        animator->Update(0.0f);
        kind->GetMachine()->Update();
    }
    ~Character() { Object::DestroyImmediate(root.get()); }

    void Frame() {
        auto& machine = *kind->GetMachine();
        machine.SendEvent(1);
        machine.Update();
        machine.Update();
    }
};

// The same hooks on plain objects: per state five modules and the state's own hooks.
class BareState {
public:
    virtual ~BareState() = default;
    virtual void OnEnter() { ++sink; }
    virtual void OnUpdate() { ++sink; }
    virtual void OnExit() { ++sink; }
    virtual void OnAnimatorState(const AnimatorStateInfo& info) { sink += info.shortNameHash() & 1; }
    std::array<std::unique_ptr<IStateModule>, kModules> modules;
};

struct BareLoop {
    std::vector<std::unique_ptr<BareState>> states;
    const CharacterAnimation& animation;
    int current = 0;

    explicit BareLoop(const CharacterAnimation& animation) : animation(animation) {
        for (int i = 0; i < kStates; ++i) {
            auto state = std::make_unique<BareState>();
            for (auto& module : state->modules) module = std::make_unique<CountingModule>();
            states.push_back(std::move(state));
        }
    }
    // Exit of the old state, enter and animator state of the next, then its update and animator state.
    void Frame() {
        BareState* old = states[static_cast<size_t>(current)].get();
        current = (current + 1) % kStates;
        BareState* next = states[static_cast<size_t>(current)].get();
        for (auto& m : old->modules) m->OnExit();
        old->OnExit();
        for (auto& m : next->modules) m->OnEnter();
        next->OnEnter();
        const AnimatorStateInfo entered = animation.GetCurrentStateInfo();
        for (auto& m : next->modules) m->OnAnimatorState(entered);
        next->OnAnimatorState(entered);
        for (auto& m : next->modules) m->OnUpdate();
        next->OnUpdate();
        const AnimatorStateInfo updated = animation.GetCurrentStateInfo();
        for (auto& m : next->modules) m->OnAnimatorState(updated);
        next->OnAnimatorState(updated);
    }
};

void BM_BareLoop(benchmark::State& state) {
    Character character;
    BareLoop loop(*character.kind->Parameters().Animation);
    for (auto _ : state) loop.Frame();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_BareLoop);

// The two take turns, a round each, so that a change in the machine's load falls on both sides of
// the ratio; only the character's rounds count in the benchmark's own time.
void BM_StateMachineFrame(benchmark::State& state) {
    Character character;
    BareLoop loop(*character.kind->Parameters().Animation);
    const auto [bareTime, machineTime] = orvane_bench::TakeTurns(state, loop, character, kRoundFrames);
    benchmark::DoNotOptimize(sink);
    const double frames = static_cast<double>(state.iterations()) * kRoundFrames;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    state.counters["per_frame_ns"] = machineTime / frames * 1e9;
    state.counters["ratio"] = machineTime / bareTime;
    state.counters["goal"] = 3;
    state.counters["state"] = character.kind->CurrentStateId();
}
BENCHMARK(BM_StateMachineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
