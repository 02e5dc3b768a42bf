#pragma once

namespace orvane {

// The event scripts' rumble service.
class IEventService585 {
public:
    virtual ~IEventService585() = default;

    virtual void Rumble(float /*firstSpeed*/, float /*secondSpeed*/, float /*durationSeconds*/) {}
    virtual void StopRumble() {}
};

}  // namespace orvane
