/*
 * Replays the queued actions on the battle hub, then passes on the value.
 */
#include "event/player/flow/PendingFlowRequest.h"

#include "foundation/core/services/IBattleHub.h"

namespace orvane {

bool PendingFlowRequest::Apply(IBattleHub& context) const {
    for (const auto& action : Actions) action->Apply(context);
    context.SetWave(true, Value);
    return true;
}

bool PendingFlowRequest::ApplyAfterEvent(const std::shared_ptr<PendingFlowRequest>& request, IBattleHub& context) {
    // Actions queued without a SetValue call stop here, and the hub stays untouched.
    if (!request || !request->IsPending) return false;
    request->Apply(context);
    context.SetPhaseCount(request->Value);
    return true;
}

}  // namespace orvane
