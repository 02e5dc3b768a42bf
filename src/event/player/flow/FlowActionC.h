/*
 * Carries a number and a text from queueing until the battle hub receives them.
 */
#pragma once

#include "event/player/flow/IFlowAction.h"
#include "foundation/core/services/IBattleHub.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvane {

// A count condition and the request id.
struct FlowActionC final : IFlowAction {
    std::int32_t Number = 0;
    std::string Text;

    FlowActionC(std::int32_t number, std::string text) : Number(number), Text(std::move(text)) {}
    // The hub takes the text first, the reverse of the constructor's order.
    void Apply(IBattleHub& context) const override { context.AddCountRequest(Text, Number); }
};

}  // namespace orvane
