// Kind-B locomotion: 200 kind-B characters, half standing in the second idle and half walking in
// the second move, each given its move input and its machine update per frame. Against a bare loop
// over the same characters that reads the same animator state and writes the same velocity into
// the motor. Goal: ratio (machine / bare loop, per character per frame) of at most 3.
#include <benchmark/benchmark.h>

#include "BenchAssets.h"
#include "BenchEngine.h"
#include "BenchGoals.h"

#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/KindBCharacterLink.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightProfile.h"
#include "states/kindb/KindBCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

// Even indices stand and odd ones walk, which makes 100 of each.
constexpr int kCharacters = 200;

// Collects a bit of each animator read in BareFrame and is handed to DoNotOptimize after the loop,
// so the compiler cannot drop the reads as unused. It lives at namespace scope because Character's
// method writes it and the benchmark function reads it.
int64_t sink = 0;

// The framework operations kind B leaves to the character's other parts, as no-ops.
class BenchKindB : public KindBCharacter {
public:
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
    // Unlike the empty overrides around it, this one has a result: it passes the record through
    // unchanged, so a caller goes on with the attack it handed in.
    std::shared_ptr<AttackSpec> AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) override { return attack; }
    void UpdateNow() override {}
    void SetTarget(const Ref<CharacterBase>&, bool) override {}
    void RunBehaviour(bool) override {}
    void SetHighlight(bool) override {}
    void EnterRest() override {}
    void StopMoving() override {}
    void ClearCommands() override {}
    void ResetState() override {}
    void FinishStateMachine() override {}
    void RestoreControl() override {}
    void RefreshStatus() override {}
};

// One kind-B character with the parts its set-up and its locomotion states reach, facing +x.
struct Character {
    Ref<GameObject> root;
    Ref<BenchKindB> kind;
    Ref<RootMotionBridge> motor;
    Ref<CharacterAnimation> animation;
    // Set only for walking characters. BareFrame takes a zero input to mean a standing one.
    Vector2 input;

    // Builds in dependency order: components first, then the status, the bundle and the link that
    // refer to them, then Setup, and only then the first machine update. A part that Setup or a
    // state reaches has to be wired before those calls.
    Character(int index, bool walking) {
        root = GameObject::Create("KindB" + std::to_string(index));
        // Three units apart along x, so character 4 stands at x = 12 and the last, 199, at x =
        // 597, and neighbours do not share a spot.
        root->transform()->set_position(Vector3(static_cast<float>(index) * 3.0f, 0.0f, 0.0f));
        root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        // No floor is created for these characters, so gravity must not pull on them.
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        kind = root->AddComponent<BenchKindB>();
        root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        // Disabled like the character itself further down, so the engine does not update it. The
        // bare loop still calls its SetMoveInput directly.
        motor->set_enabled(false);
        auto model = GameObject::Create("KindBModel");
        model->transform()->SetParent(root->transform().get(), false);
        auto animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(orvane_bench::KindBController());
        auto status = root->AddComponent<StatusSetup>();
        status->Owner = kind;
        // Gives each character a distinct id, from 90000 to 90199.
        status->Calculator->SetCharacterId(90000 + index);
        status->Stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        status->Status = std::make_shared<LifeStat>(0, 100, 100);
        status->Strength = std::make_shared<StrengthStat>(0, 999, 10);
        status->EventRelay = model->AddComponent<GroundSurfaceEffects>();
        animation = root->AddComponent<CharacterAnimation>();
        status->Animation = animation;
        auto box = GameObject::Create("KindBBox");
        box->transform()->SetParent(root->transform().get(), false);
        status->BoxCollider = box->AddComponent<BoxCollider>();
        const auto highlight = root->AddComponent<HighlightEffect>();
        // The loop variable has to be a reference: the new profile must land in the status's own
        // slot, not in a copy.
        for (auto& profile : status->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        auto regen = root->AddComponent<StateFlagTimer>();
        regen->OwnerStatus = status;
        auto params = root->AddComponent<CharacterParams>();
        // The bundle and the link below hold the same motor, status and parameter objects, so code
        // that goes through either one sees the same state. Replacing a part means changing it in
        // both.
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = status;
        bundle->Params = params;
        kind->Components = bundle;
        auto link = root->AddComponent<KindBCharacterLink>();
        link->Animation = animation;
        link->Params = params;
        link->Highlight = highlight;
        link->Status = status;
        link->Motor = motor;
        link->StaminaRegen = regen;
        link->GroundEffects = status->EventRelay;
        // The box object serves twice: its collider belongs to the status and its transform is the
        // link's fixed-facing part.
        link->FixedFacingPart = box->transform();
        kind->set_enabled(false);  // the benchmark drives the machines itself
        kind->Setup(1, 0, false, false);
        // A zero time step makes the animator evaluate its controller without moving the animation
        // on, so that there is a current state to read before the machine runs for the first time.
        animator->Update(0.0f);
        // Every character gets this first update. A walking one is then sent event 1 and updated
        // again so that the machine can act on it, all before timing. State 1 is also what the
        // moving counter looks for later.
        kind->GetMachine()->Update();
        if (walking) {
            input = Vector2(0.5f, 0.2f);
            kind->GetMachine()->SendEvent(1);
            kind->GetMachine()->Update();
        }
    }

    // The input goes in before the update, so the machine works with this frame's value. Standing
    // characters pass through the same two calls with their unset input.
    void Frame() {
        kind->ReceiveMoveInput(input);
        kind->GetMachine()->Update();
    }
    // The same animator read and velocity write without the machine: the move factors of a
    // character without the player tag.
    void BareFrame() {
        const AnimatorStateInfo info = animation->GetCurrentStateInfo();
        sink += info.shortNameHash() & 1;
        // A walking character's input of (0.5, 0.2) becomes (0.5 * 0.3, 0, 0.2 * 0.4) = (0.15, 0,
        // 0.08). A standing one skips the write, so its bare cost is the animator read alone.
        if (input != Vector2::zero()) motor->SetMoveInput(Vector3(input.x * 0.3f, 0.0f, input.y * 0.4f));
    }
};

// Holds the characters by pointer, so they stay at the same address while the vector grows.
struct Crowd {
    std::vector<std::unique_ptr<Character>> characters;
    Crowd() {
        for (int i = 0; i < kCharacters; ++i) characters.push_back(std::make_unique<Character>(i, i % 2 == 1));
    }
    // Model and box are children of the root and go with it. This body runs before the vector is
    // released, so the root references can still be used here.
    ~Crowd() {
        for (auto& c : characters) Object::DestroyImmediate(c->root.get());
    }
};

// Built on the first call and then shared by both benchmarks and by every repeated run, so 200
// characters are set up once. It also means that a run starts from whatever state the previous one
// left in the machines and motors.
Crowd& TheCrowd() {
    static Crowd crowd;
    return crowd;
}

void BM_BareLocomotion(benchmark::State& state) {
    // Fetched before the loop, so building the crowd on first use is not timed.
    Crowd& crowd = TheCrowd();
    for (auto _ : state)
        for (auto& c : crowd.characters) c->BareFrame();
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_BareLocomotion)->Unit(benchmark::kMicrosecond);

void BM_KindBLocomotion(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    for (auto _ : state)
        for (auto& c : crowd.characters) c->Frame();
    state.SetItemsProcessed(state.iterations() * kCharacters);
    int32_t moving = 0;
    // Counted after timing. The counter shows 100 when the whole walking half is still in state 1
    // and no standing character has entered it; a lower number means the run timed less walking
    // than planned.
    for (auto& c : crowd.characters) moving += c->kind->CurrentStateId() == 1;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_KindBLocomotion)->Unit(benchmark::kMicrosecond);

}  // namespace

// Both benchmarks process the same 200 characters per iteration, so the ratio of their times is
// also the ratio per character per frame.
ORVANE_BENCH_GOAL("BM_KindBLocomotion", "BM_BareLocomotion", 3.0);

ORVANE_BENCH_MAIN();
