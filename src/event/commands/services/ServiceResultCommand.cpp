/*
 * Queues the slot-C service's step, then reads that service's result in the poll that finds every
 * step done.
 */
#include "event/commands/services/ServiceResultCommand.h"

namespace orvane {

void ServiceResultCommand::Execute(PlayMode) { AddStep(Context->ServiceSlotC->Begin()); }

bool ServiceResultCommand::IsRunning() {
    if (!IsAllDone()) return true;
    result_ = ReadResult();
    return false;
}

std::int32_t ServiceResultCommand::ReadResult() { return Context->ServiceSlotC->Result(); }

}  // namespace orvane
