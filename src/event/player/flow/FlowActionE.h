#pragma once

#include "event/player/flow/IFlowAction.h"
#include "foundation/core/services/IBattleHub.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvane {

// A target list entry: the number goes to the flow as its decimal text.
struct FlowActionE final : IFlowAction {
    std::int32_t Number = 0;
    std::string Text;

    FlowActionE(std::int32_t number, std::string text) : Number(number), Text(std::move(text)) {}
    void Apply(IBattleHub& context) const override { context.AddTargetRequest(Text, std::to_string(Number)); }
};

}  // namespace orvane
