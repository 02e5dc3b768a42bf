#pragma once

namespace orvane {

// The service of the context's second unnamed slot; no command calls it.
class IEventServiceSlotB {
public:
    virtual ~IEventServiceSlotB() = default;
};

}  // namespace orvane
