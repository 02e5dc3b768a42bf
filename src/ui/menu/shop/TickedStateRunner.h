#pragma once

#include "character/machine/StateMachineRunner.h"
#include "ui/menu/shop/RunnerStates.h"

#include <cstdint>

namespace orvane {

// The food shop's runner (kind 2): from its start state it waits in RunnerStateB for a buy request
// (2), then in RunnerStateA for the confirmation (1), and comes back round; event 4 ends it.
class TickedStateRunner : public StateMachineRunner<TickedStateRunner, RunnerEvent> {
public:
    static constexpr int32_t RunnerKind = 2;

    TickedStateRunner() = default;

    void Begin(int32_t id) { Setup(RunnerKind, id); }
    // Base set-up, the three transitions, then the per-frame run from RunnerStateC.
    void Setup(int32_t kind, int32_t id);
};

}  // namespace orvane
