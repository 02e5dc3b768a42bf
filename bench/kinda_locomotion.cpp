// Kind-A locomotion: 200 kind-A characters on the ground, half standing in the default state and
// half walking in the move state (a move input each frame, then the machine's update: the state's
// hooks, its reads of the animator state, the speed parameter and the velocity written into the
// mover). Against a bare loop over the same characters that reads the same animator state and writes
// the same velocity into the mover. Goal: ratio (machine / bare loop, per character per frame) of at
// most 3.
#include "BenchEngine.h"
#include "BenchGoals.h"

#include "../tests/src/states/kinda/KindAFixture.h"

#include "character/status/StateFlagTimer.h"
#include "motor/AnimatorMotionProbe.h"

#include <memory>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

constexpr int kCharacters = 200;

Ref<RuntimeAnimatorController> Controller() {
    static Ref<RuntimeAnimatorController> controller = [] {
        orvane_bench::StartEngineOnce();
        kindatest::CharacterController();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindAGround")
            .WaitForCompletion();
    }();
    return controller;
}

// A player-side kind-A character of the test rig on the ground animator, with a model probe and a
// stamina timer; moving ones are put into the move state. The characters are disabled: the benchmark
// drives their machines itself.
struct Character {
    std::unique_ptr<kindatest::KindARig> rig;
    Ref<kindatest::TestKindA> kind;
    Ref<RootMotionBridge> motor;
    Ref<CharacterAnimation> animation;
    bool moving = false;

    explicit Character(bool move) : moving(move) {
        rig = std::make_unique<kindatest::KindARig>(1, 1, false, [](kindatest::KindARig& r) {
            r.root->set_tag(CharacterBase::kPlayerSideTag);
            r.animator->set_runtimeAnimatorController(Controller());
            r.motor->SetMotionSource(r.animator->gameObject()->AddComponent<AnimatorMotionProbe>());
            GameObject::Create("KindAMesh")->transform()->SetParent(r.animator->transform().get(), false);
            r.root->AddComponent<StateFlagTimer>()->set_enabled(false);
        });
        kind = rig->character;
        motor = rig->motor;
        animation = rig->parameters->Animation;
        kind->set_enabled(false);
        kind->GetMachine()->Update();
        if (moving) {
            kind->ReceiveMoveInput(Vector2(0.5f, 0.0f));
            kind->GetMachine()->Update();
            kind->ReceiveMoveInput(Vector2(0.5f, 0.0f));
            kind->GetMachine()->Update();
        }
    }
};

struct Scene {
    std::vector<Character> characters;
    Scene() {
        characters.reserve(kCharacters);
        for (int i = 0; i < kCharacters; ++i) characters.emplace_back(i % 2 == 1);
    }
    ~Scene() {
        for (Character& c : characters) Object::DestroyImmediate(c.rig->root.get());
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
};

const Vector2 kInput(0.5f, 0.0f);

void BM_BareLocomotion(benchmark::State& state) {
    Scene scene;
    int64_t sink = 0;
    for (auto _ : state) {
        for (Character& c : scene.characters) {
            const AnimatorStateInfo info = c.animation->GetCurrentStateInfo();
            sink += info.shortNameHash() & 1;
            c.motor->SetMoveInput(c.moving ? Vector3(kInput.x, 0.0f, kInput.y) : Vector3::zero());
        }
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_BareLocomotion)->Unit(benchmark::kMicrosecond);

void BM_KindALocomotion(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (Character& c : scene.characters) {
            if (c.moving) c.kind->ReceiveMoveInput(kInput);
            c.kind->GetMachine()->Update();
        }
    }
    int32_t moving = 0;
    for (const Character& c : scene.characters) moving += c.kind->CurrentStateId() == 1 ? 1 : 0;
    state.counters["in_move_state"] = moving;
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_KindALocomotion)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVANE_BENCH_GOAL("BM_KindALocomotion", "BM_BareLocomotion", 3.0);

ORVANE_BENCH_MAIN();
