// The focus service's per-frame check over a menu of 200 active buttons, against a bare refill of
// the same buffer (clear, then Selectable::AllSelectablesNoAlloc), both in the same run, taking
// turns. Goal: ratio (check / refill) of at most 2, and no allocation in the check once the buffer
// has grown (counted by a replaced operator new).
// First: its pragma must precede every header.
#include "CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Engine.h"
#include "presentation/focus/SelectableNavigation.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"

namespace {

using namespace engine;

constexpr int kButtons = 200;
constexpr int kRoundFrames = 100;

struct Menu {
    std::vector<Ref<GameObject>> objects;
    Ref<ui::EventSystem> eventSystem;

    Menu() {
        auto system = GameObject::Create("EventSystem");
        eventSystem = system->AddComponent<ui::EventSystem>();
        objects.push_back(system);
        for (int i = 0; i < kButtons; ++i) {
            auto button = GameObject::Create("Button");
            button->AddComponent<ui::Button>();
            objects.push_back(button);
        }
        // The focus rests on the last button, so a fallback would walk the whole buffer.
        eventSystem->SetSelectedGameObject(objects.back());
    }
    ~Menu() {
        for (auto& o : objects) Object::DestroyImmediate(o.get());
    }
};

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FocusCheck(benchmark::State& state) {
    Menu menu;
    auto focus = orvane::SelectableNavigation::CreateInstance();
    focus->SetIsActive(true);
    std::vector<Ref<ui::Selectable>> buffer;
    focus->MoveNext();  // grows the service's buffer once
    double checkTime = 0;
    double refillTime = 0;
    long checkAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kRoundFrames; ++frame) {
            for (auto& entry : buffer) entry.reset();
            if (buffer.size() < static_cast<size_t>(ui::Selectable::allSelectableCountActive()))
                buffer.resize(static_cast<size_t>(ui::Selectable::allSelectableCountActive()));
            ui::Selectable::AllSelectablesNoAlloc(buffer);
            benchmark::DoNotOptimize(buffer.data());
        }
        refillTime += Seconds(start);
        state.ResumeTiming();
        const long before = allocations.load();
        start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kRoundFrames; ++frame) benchmark::DoNotOptimize(focus->MoveNext());
        checkTime += Seconds(start);
        checkAllocations += allocations.load() - before;
    }
    if (focus->CurrentSelection().get() != menu.objects.back().get()) state.SkipWithError("the focus moved");
    const double frames = static_cast<double>(state.iterations()) * kRoundFrames;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    state.counters["per_check"] = checkTime / frames;
    state.counters["ratio"] = checkTime / refillTime;
    state.counters["goal"] = 2;
    state.counters["allocations_per_check"] = static_cast<double>(checkAllocations) / frames;
    if (checkAllocations > 0) state.SkipWithError("the focus check allocated");
}
BENCHMARK(BM_FocusCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
