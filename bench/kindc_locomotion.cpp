// Kind-C locomotion: 200 kind-C characters, half in the second idle and half walking, each given
// its move input and its machine's update every frame (the states read the stamina gate, the
// animator state, turn when asked, set the speed parameter and write the velocity into the motor).
// Against a bare loop over the same characters that reads the same animator state, works out the
// same velocity and writes it with the same speed parameter. Goal: ratio (machine / bare loop,
// per character per frame) of at most 3; the ratio counter compares rounds taken in turns.
#include "BenchGoals.h"
#include "BenchEngine.h"

#include "../tests/src/states/kindc/KindCRig.h"

#include "gameplay/status/CharacterStatusRegistry.h"

#include <memory>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;
using kindctest::KindCRig;

constexpr int kCharacters = 200;
constexpr int kRoundFrames = 10;
const Vector2 kWalkInput(0.5f, 0.25f);

int64_t sink = 0;

struct Crowd {
    Ref<GameObject> ground = kindctest::MakeGround();
    std::vector<std::unique_ptr<KindCRig>> rigs;
    std::vector<Vector2> inputs;

    Crowd() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        Player::SetFrameRate(60);
        CharacterStatusRegistry::Instance()->Clear();
        for (int i = 0; i < kCharacters; ++i) {
            auto rig = std::make_unique<KindCRig>(false, [](KindCRig& r) { r.regen->set_enabled(false); },
                                                  Vector3(static_cast<float>(i % 20) * 2.0f, 0.0f,
                                                          static_cast<float>(i / 20) * 2.0f));
            inputs.push_back(i % 2 == 0 ? Vector2() : kWalkInput);
            rigs.push_back(std::move(rig));
        }
        // Into the start state, then the walkers into the walk; the benchmark drives the machines.
        Player::Step(1);
        for (int i = 0; i < kCharacters; ++i) rigs[static_cast<size_t>(i)]->character->ReceiveMoveInput(inputs[static_cast<size_t>(i)]);
        Player::Step(1);
        for (const auto& rig : rigs) rig->character->set_enabled(false);
    }

    void Frame() {
        for (int i = 0; i < kCharacters; ++i) {
            KindCCharacter& character = *rigs[static_cast<size_t>(i)]->character;
            character.ReceiveMoveInput(inputs[static_cast<size_t>(i)]);
            character.GetMachine()->Update();
        }
    }
};

// The same characters without the machine: per character the animator state, the velocity from the
// input and the record's factors, the speed parameter and the motor's velocity.
struct BareLoop {
    Crowd& crowd;
    void Frame() {
        for (int i = 0; i < kCharacters; ++i) {
            const KindCRig& rig = *crowd.rigs[static_cast<size_t>(i)];
            const Vector2 input = crowd.inputs[static_cast<size_t>(i)];
            CharacterAnimation& animation = *rig.status->Animation;
            sink += animation.GetCurrentStateInfo().shortNameHash() & 1;
            if (input.sqrMagnitude() < 9.9999994e-11f) continue;
            const Vector3 velocity(input.x * rig.params->WalkSpeedX, 0.0f, input.y * rig.params->WalkSpeedZ);
            animation.SetSpeedParameter(rig.rigidbody->velocity() + velocity * 2.8f, 0.58f);
            rig.motor->SetMoveInput(velocity);
        }
    }
};

// The machine and the bare loop take turns, a round each, so that a change in the machine's load
// falls on both sides of the ratio counter; only the machine's rounds count in the time.
void BM_KindCLocomotion(benchmark::State& state) {
    Crowd crowd;
    BareLoop loop{crowd};
    const auto [bareTime, machineTime] = orvane_bench::TakeTurns(state, loop, crowd, kRoundFrames);
    benchmark::DoNotOptimize(sink);
    state.counters["ratio"] = machineTime / bareTime;
    state.counters["goal"] = 3;
    int walking = 0;
    for (const auto& rig : crowd.rigs) walking += rig->character->CurrentStateId() == 1 ? 1 : 0;
    state.counters["walking"] = walking;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCharacters * kRoundFrames);
}

void BM_BareLocomotionLoop(benchmark::State& state) {
    Crowd crowd;
    BareLoop loop{crowd};
    for (auto _ : state) orvane_bench::FrameSeconds(loop, kRoundFrames);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCharacters * kRoundFrames);
}

BENCHMARK(BM_KindCLocomotion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLocomotionLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVANE_BENCH_GOAL("BM_KindCLocomotion", "BM_BareLocomotionLoop", 3.0);

ORVANE_BENCH_MAIN();
