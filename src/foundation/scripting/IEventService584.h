#pragma once

#include <cstdint>

namespace orvane {

// The event scripts' service for the game state's special mode.
class IEventService584 {
public:
    virtual ~IEventService584() = default;

    virtual void SetSpecialMode(int32_t) {}
};

}  // namespace orvane
