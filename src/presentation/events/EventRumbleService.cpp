/*
 * Passes rumble requests from event scripts to the input hub's rumble service and drops them when
 * the hub has none.
 */
#include "presentation/events/EventRumbleService.h"

#include "input/InputHub.h"
#include "input/RumbleService.h"

namespace orvane {

void EventRumbleService::Rumble(float firstSpeed, float secondSpeed, float durationSeconds) {
    // The service takes the speeds in the opposite order: Rumble(0.2, 0.8, 1) goes on as (0.8,
    // 0.2, 1).
    if (RumbleService* rumble = InputHub::Rumble()) rumble->Rumble(secondSpeed, firstSpeed, durationSeconds);
}

void EventRumbleService::StopRumble() {
    if (RumbleService* rumble = InputHub::Rumble()) rumble->Stop();
}

}  // namespace orvane
