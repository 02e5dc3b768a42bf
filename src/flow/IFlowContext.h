#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// What the game flow offers the requests an event script leaves for after the event: conditions of
// the next battle, its wave total and the phase count the flow continues with.
class IFlowContext {
public:
    virtual ~IFlowContext() = default;

    virtual void AddHpRequest(const std::string& id, const std::string& targetName, std::int32_t percent) = 0;
    // The time limit in whole seconds.
    virtual void AddTimerRequest(const std::string& id, std::int32_t seconds) = 0;
    virtual void AddCountRequest(const std::string& id, std::int32_t count) = 0;
    virtual void AddClearRequest(const std::string& id) = 0;
    virtual void AddTargetRequest(const std::string& id, const std::string& number) = 0;
    // The event's value, after every request was applied.
    virtual void SetWave(bool fromEvent, std::int32_t value) = 0;
    // Last, once the request was applied.
    virtual void SetPhaseCount(std::int32_t value) = 0;
};

}  // namespace orvane
