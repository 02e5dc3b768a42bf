#pragma once

namespace orvane {

// The service of the context's first unnamed slot; no command calls it.
class IEventServiceSlotA {
public:
    virtual ~IEventServiceSlotA() = default;
};

}  // namespace orvane
