#pragma once

namespace orvane {

// The event scripts' rumble service.
class IEventService585 {
public:
    virtual ~IEventService585() = default;
};

}  // namespace orvane
