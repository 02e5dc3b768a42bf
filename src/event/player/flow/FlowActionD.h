#pragma once

#include "event/player/flow/IFlowAction.h"
#include "foundation/core/services/IBattleHub.h"

#include <string>
#include <utility>

namespace orvane {

// A clear condition by its request id; the one kind that reports itself not valid.
struct FlowActionD final : IFlowAction {
    std::string Text;

    explicit FlowActionD(std::string text) : Text(std::move(text)) {}
    bool IsValid() const override { return false; }
    void Apply(IBattleHub& context) const override { context.AddClearRequest(Text); }
};

}  // namespace orvane
