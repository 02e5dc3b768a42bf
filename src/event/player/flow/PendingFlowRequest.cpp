#include "event/player/flow/PendingFlowRequest.h"

#include "flow/IFlowContext.h"

namespace orvane {

bool PendingFlowRequest::Apply(IFlowContext& context) const {
    for (const auto& action : Actions) action->Apply(context);
    context.SetWave(true, Value);
    return true;
}

bool PendingFlowRequest::ApplyAfterEvent(const std::shared_ptr<PendingFlowRequest>& request, IFlowContext& context) {
    if (!request || !request->IsPending) return false;
    request->Apply(context);
    context.SetPhaseCount(request->Value);
    return true;
}

}  // namespace orvane
