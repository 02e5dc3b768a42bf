#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The event scripts' requests to the game flow, carried out once the event is over. None of the
// operations returns a step: a command that calls one finishes at once. The fourth and fifth
// operations do nothing.
class IEventService573 {
public:
    virtual ~IEventService573() = default;

    virtual void QueueFlowActionA(const std::string& /*first*/, std::int32_t /*number*/, const std::string& /*second*/) {}
    virtual void QueueFlowActionB(std::int32_t /*seconds*/, const std::string& /*text*/) {}
    virtual void QueueFlowActionC(std::int32_t /*number*/, const std::string& /*text*/) {}
    virtual void Unused4() {}
    virtual void Unused5() {}
    virtual void QueueFlowActionD(const std::string& /*text*/) {}
    virtual void QueueFlowActionE(std::int32_t /*number*/, const std::string& /*text*/) {}
    virtual void SetFlowValue(std::int32_t /*value*/) {}
};

}  // namespace orvane
