#pragma once

#include "foundation/scripting/IEventService585.h"

namespace orvane {

// Lets event scripts shake the gamepad through the input hub's rumble service.
class EventRumbleService : public IEventService585 {
public:
    // The first speed drives the high-frequency motor, the second the low-frequency one.
    void Rumble(float firstSpeed, float secondSpeed, float durationSeconds) override;
    void StopRumble() override;
};

}  // namespace orvane
