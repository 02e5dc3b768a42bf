// The HUD's per-frame switch-target query over a registry of 200 characters, every one of them a
// valid candidate within range (the worst case: all tests run for all), against a bare loop over
// the same registry that computes the same distances from the same reference point and keeps the
// nearest. Goal: ratio (FindSwitchTarget / bare loop) of at most 3.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "BenchGoals.h"

#include "character/status/StatusSetup.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "../tests/support/CharacterStubs.h"

#include "engine/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;

constexpr int kCharacters = 200;
// Body ids run from 1 to 8 and repeat along the registry: character 0 gets 1, character 7 gets 8
// and character 8 gets 1 again, so 25 characters share each id.
constexpr int kBodyIds = 8;

// Each call of a benchmark function builds and tears down its own Scene outside the timed loop, so
// both sides of the ratio meet the same population.
class Scene {
public:
    Scene() {
        orvane_bench::StartEngineOnce();
        directory_ = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        for (int id = 0; id < kBodyIds; ++id) GameState::AddBodyId(id + 1);
        auto partner = GameObject::Create("Partner")->AddComponent<testsupport::RecordingCharacter>();
        partner->stateId = 0;
        player_ = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
        player_->Partner = partner;
        player_->SearchRange = 1000.0f;
        directory_->Registry->RegisterObject(player_, PlayerController::ObjectName);
        for (int i = 0; i < kCharacters; ++i) {
            auto go = GameObject::Create("Npc" + std::to_string(i));
            // Twenty to a row: character 0 stands at (0, 0, 1), character 19 at (19, 0, 1) and
            // character 199 at (19, 0, 10), about 21.5 from the origin and far inside the
            // SearchRange of 1000.
            go->transform()->set_position(Vector3(static_cast<float>(i % 20), 0, static_cast<float>(i / 20) + 1.0f));
            auto character = go->AddComponent<testsupport::RecordingCharacter>();
            character->stateId = 0;
            character->SetSelectable(true);
            auto unit = go->AddComponent<StatusSetup>();
            unit->Calculator->SetCharacterId(1000 + i);
            unit->Calculator->SetBodyId(i % kBodyIds + 1);
            unit->Profile.SwitchValue = 1.0f;
            character->Components = std::make_shared<CharacterComponentBundle>();
            character->Components->Component = unit;
            // The key is the text of the character id set above, 1000 to 1199.
            directory_->Registry->RegisterCharacter(character, std::to_string(1000 + i));
        }
        // One engine step before the timed loops keeps the new objects' first-frame work out of
        // the numbers.
        Player::Step(1);
    }
    ~Scene() {
        GlobalGameState::SetSceneObjects({});
        Object::DestroyImmediate(directory_->gameObject().get());
    }
    Ref<PlayerController> player_;
    Ref<SceneObjectDirectory> directory_;
};

void BM_FindSwitchTarget(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.player_->FindSwitchTarget().get());
    // A query that finds nobody would have timed a different path, so such a run is reported as an
    // error.
    if (!scene.player_->TargetCharacter) state.SkipWithError("no target found");
}

void BM_BareDistanceLoop(benchmark::State& state) {
    Scene scene;
    const auto& list = scene.directory_->Registry->CharacterList;
    for (auto _ : state) {
        const Vector3 from = scene.player_->transform()->position();
        const CharacterBase* best = nullptr;
        float bestDistance = 0.0f;
        for (const Ref<CharacterBase>& candidate : list) {
            const CharacterBase* c = candidate.get();
            if (!c) continue;
            const float distance = Vector3::Distance(from, c->transformPtr()->position());
            // The first candidate is taken whatever its distance, so the initial 0 is never
            // compared; on a tie the earlier one stays.
            if (!best || distance < bestDistance) {
                best = c;
                bestDistance = distance;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}

BENCHMARK(BM_FindSwitchTarget)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDistanceLoop)->Unit(benchmark::kMicrosecond);

// The names are the registered function names as text, so renaming a benchmark means changing them
// here too.
ORVANE_BENCH_GOAL("BM_FindSwitchTarget", "BM_BareDistanceLoop", 3.0);

}  // namespace

ORVANE_BENCH_MAIN();
