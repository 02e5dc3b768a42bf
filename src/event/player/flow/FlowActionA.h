#pragma once

#include "event/player/flow/IFlowAction.h"
#include "foundation/core/services/IBattleHub.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvane {

// A hit-point condition: the target's name, the percent and the request id.
struct FlowActionA final : IFlowAction {
    std::string First;
    std::int32_t Number = 0;
    std::string Second;

    FlowActionA(std::string first, std::int32_t number, std::string second)
        : First(std::move(first)), Number(number), Second(std::move(second)) {}
    void Apply(IBattleHub& context) const override { context.AddHpRequest(Second, First, Number); }
};

}  // namespace orvane
