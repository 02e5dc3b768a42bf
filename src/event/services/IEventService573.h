#pragma once

namespace orvane {

// The event scripts' requests to the game flow, carried out once the event is over.
class IEventService573 {
public:
    virtual ~IEventService573() = default;
};

}  // namespace orvane
