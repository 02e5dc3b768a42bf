// 1,000 script lines that do not wait, all started by the event player's run loop within one
// frame, against a bare loop that calls Execute on the same commands. Each command reads its two
// arguments (a number and a text), as the thin service commands do. Goal: ratio (run loop / bare
// loop, per frame) of at most 3.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "BenchGoals.h"

#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/ScriptCommand.h"
#include "event/player/EventScriptPlayer.h"

#include "engine/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvane;

constexpr int kLines = 1000;
std::int64_t sink = 0;
int executed = 0;

class BenchReadCommand final : public ScriptCommand {
public:
    void Execute(PlayMode) override {
        ++executed;
        sink += Args.NextInt(0);
        sink += static_cast<std::int64_t>(Args.NextString().value_or(std::string()).size());
    }
};

[[maybe_unused]] const bool registered = (CommandTypeRegistry::Register<BenchReadCommand>("BenchReadCommand"), true);

engine::Ref<EventScriptAsset> LinesScript() {
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName("BenchLines");
    script->Repeatable = true;
    script->Lines.clear();
    for (int i = 0; i < kLines; ++i) {
        ScriptLine line("", "BenchReadCommand", {std::to_string(i), "request-id"});
        line.Wait = false;
        script->Lines.push_back(line);
    }
    return script;
}

// The frame in which the run loop starts every line (the play, command building and the frame of
// their preparation come before it, untimed).
void BM_RunLoopStartsLines(benchmark::State& state) {
    orvane_bench::StartEngineOnce();
    const auto player = EventScriptPlayer::Instance();
    player->EnsureInitialized();
    const auto script = LinesScript();
    for (auto _ : state) {
        state.PauseTiming();
        player->Play(script, true);
        // The preparation of the commands ends in the first frame's task timing, after its coroutines.
        engine::Player::Step();
        executed = 0;
        state.ResumeTiming();
        engine::Player::Step();
        state.PauseTiming();
        if (executed != kLines) {
            state.SkipWithError("the lines did not all start in one frame");
            break;
        }
        engine::Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 10);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

// The same commands, each given a fresh argument cursor and executed in a plain loop.
void BM_BareExecuteLoop(benchmark::State& state) {
    orvane_bench::StartEngineOnce();
    const auto script = LinesScript();
    CommandTypeRegistry registry;
    std::vector<std::unique_ptr<ScriptCommand>> commands;
    for (int i = 0; i < kLines; ++i)
        commands.push_back(registry.Create("BenchLines", i, script->Lines[static_cast<std::size_t>(i)], nullptr));
    for (auto _ : state) {
        for (const auto& command : commands) {
            command->Args.Reset();
            command->Execute(PlayMode::Normal);
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BM_RunLoopStartsLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareExecuteLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVANE_BENCH_GOAL("BM_RunLoopStartsLines", "BM_BareExecuteLoop", 3.0);
ORVANE_BENCH_MAIN();
