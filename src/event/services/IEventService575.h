#pragma once

namespace orvane {

// The event scripts' camera service (the event camera rig).
class IEventService575 {
public:
    virtual ~IEventService575() = default;
};

}  // namespace orvane
