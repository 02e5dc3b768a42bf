#pragma once

namespace orvane {

// The event scripts' ending service.
class IEventService576 {
public:
    virtual ~IEventService576() = default;
};

// The same service under its descriptive name.
using IEventEndingService = IEventService576;

}  // namespace orvane
