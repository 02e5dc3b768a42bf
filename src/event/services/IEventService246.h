#pragma once

namespace orvane {

// The service of the context's seventh slot, which the player leaves at its default.
class IEventService246 {
public:
    virtual ~IEventService246() = default;
};

}  // namespace orvane
