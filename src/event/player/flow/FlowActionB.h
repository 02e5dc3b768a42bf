#pragma once

#include "event/player/flow/IFlowAction.h"
#include "foundation/core/services/IBattleHub.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvane {

// A time limit in whole seconds (the unit the battle's timer reads) and the request id.
struct FlowActionB final : IFlowAction {
    std::int32_t Seconds = 0;
    std::string Text;

    FlowActionB(std::int32_t seconds, std::string text) : Seconds(seconds), Text(std::move(text)) {}
    void Apply(IBattleHub& context) const override { context.AddTimerRequest(Text, Seconds); }
};

}  // namespace orvane
