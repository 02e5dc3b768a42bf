#pragma once

#include "character/machine/StateMachineRunner.h"
#include "ui/menu/shop/RunnerStates.h"

#include <cstdint>

namespace orvane {

// The item shop's runner (kind 1): only the base transition (event 4 ends it); it runs every frame
// in its start state until then.
class BasicStateRunner : public StateMachineRunner<BasicStateRunner, RunnerEvent> {
public:
    static constexpr int32_t RunnerKind = 1;

    BasicStateRunner() = default;

    void Begin(int32_t id) { Setup(RunnerKind, id); }
    void Setup(int32_t kind, int32_t id);
};

}  // namespace orvane
