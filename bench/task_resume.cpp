// The cost of resuming 10,000 waiting tasks in one frame: continuations (Yield) and per-frame
// items (DelayFrame), each resuming a coroutine that then ends.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "task/TaskKit.h"

namespace {

int resumed = 0;

task::Task<void> WaitYield() {
  co_await task::Yield();
  ++resumed;
}

task::Task<void> WaitFrame() {
  co_await task::DelayFrame(1);
  ++resumed;
}

template <task::Task<void> (*Wait)()>
void BM_Resume(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Player::Step();  // binds the kit to the loop
  for (auto _ : state) {
    state.PauseTiming();
    resumed = 0;
    for (int i = 0; i < count; ++i) Wait().Forget();
    state.ResumeTiming();
    engine::Player::Step();
    if (resumed != count) state.SkipWithError("not every task resumed");
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_task"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Resume<WaitYield>)->Name("ResumeYield")->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resume<WaitFrame>)->Name("ResumeDelayFrame")->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
