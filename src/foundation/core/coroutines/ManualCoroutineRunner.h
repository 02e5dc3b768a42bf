#pragma once

#include "foundation/core/coroutines/ManualCoroutine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

// Ticks a list of manual coroutines together and drops each one at the first tick after which it is done.
class ManualCoroutineRunner {
public:
    // The single-precision value nearest to 1/60 s.
    static constexpr float FixedStep = 1.0f / 60.0f;

    ManualCoroutineRunner() { coroutines_.reserve(4); }

    // Null for an absent routine; otherwise a new coroutine whose first step has run (frame time 0),
    // in the list even when that step finished it.
    std::shared_ptr<ManualCoroutine> Start(engine::Coroutine routine);
    std::shared_ptr<ManualCoroutine> Start(ManualCoroutine::Routine routine);

    // std::invalid_argument for a null coroutine.
    void Add(std::shared_ptr<ManualCoroutine> coroutine);
    bool Remove(const std::shared_ptr<ManualCoroutine>& coroutine);
    void Clear() { coroutines_.clear(); }

    // Ticks from the last to the first; coroutines added during the pass wait for the next one.
    void Tick(float seconds);
    void Tick() { Tick(FixedStep); }

    int32_t Count() const { return static_cast<int32_t>(coroutines_.size()); }
    bool IsEmpty() const { return coroutines_.empty(); }

private:
    std::vector<std::shared_ptr<ManualCoroutine>> coroutines_;
};

}  // namespace orvane
