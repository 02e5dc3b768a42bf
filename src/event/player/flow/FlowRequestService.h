#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "event/services/IEventService573.h"

namespace orvane {

// The flow-request service of the player's context: no state of its own, every operation goes to
// the event player's pending request. Its lifecycle hooks do nothing.
class FlowRequestService : public EventServiceBase, public IEventService573 {
public:
    void QueueFlowActionA(const std::string& first, std::int32_t number, const std::string& second) override;
    void QueueFlowActionB(std::int32_t seconds, const std::string& text) override;
    void QueueFlowActionC(std::int32_t number, const std::string& text) override;
    void QueueFlowActionD(const std::string& text) override;
    void QueueFlowActionE(std::int32_t number, const std::string& text) override;
    void SetFlowValue(std::int32_t value) override;
};

}  // namespace orvane
